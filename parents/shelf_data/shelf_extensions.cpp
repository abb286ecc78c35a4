/*
 * Translates language codes for the shelf server, and picks the app id and the tokens out of a
 * store address by plain text search, with fallbacks where nothing is found.
 */
#include "parents/shelf_data/shelf_extensions.h"

#include <utility>

namespace Korrelo::Lumeta::ShelfExtensions {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

// The first whose key occurs in the code holds.
constexpr std::pair<std::string_view, std::string_view> kServerCodes[] = {
    {"zh-CN", "zh-Hans"}, {"zh-TW", "zh-Hant"}, {"zh", "zh-Hant"}, {"fr", "fr"},
    {"nl", "nl"},         {"he", "iw"},         {"iw", "iw"},      {"tl", "fil"},
};

std::string AppId(std::string_view url) {
  for (std::size_t at = url.find("id"); at != kNowhere; at = url.find("id", at + 1)) {
    const std::string_view rest = url.substr(at + 2);
    const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
    if (!digits.empty()) return std::string(digits);
  }
  return std::string(kDefaultAppId);
}

std::string QueryValue(std::string_view url, const std::string& name) {
  url = url.substr(0, url.find('#'));
  for (std::size_t at = url.find('?'); at != kNowhere; at = url.find('&', at + 1)) {
    std::string_view pair = url.substr(at + 1);
    pair = pair.substr(0, pair.find('&'));
    // The name must start the pair and be followed by '=', so "act=1" is not taken for "ct".
    if (pair.starts_with(name + '=')) return std::string(pair.substr(name.size() + 1));
  }
  return {};
}

}  // namespace

std::string GetLanguage(std::string_view languageShortCode) {
  // "zh-HK" matches only the bare "zh" and gives "zh-Hant"; standing earlier, that key would catch
  // "zh-CN" too.
  for (const auto& [key, serverCode] : kServerCodes) {
    if (languageShortCode.find(key) != kNowhere) return std::string(serverCode);
  }
  return std::string(languageShortCode);
}

AppStoreLink ParseAppStoreUrl(std::string_view url) {
  return {AppId(url), QueryValue(url, "ct"), QueryValue(url, "pt")};
}

}  // namespace Korrelo::Lumeta::ShelfExtensions
