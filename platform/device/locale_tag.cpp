#include "platform/device/locale_tag.h"

#include <algorithm>
#include <cctype>

namespace Korrelo {
namespace {

bool IsLetters(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char c) { return c < 128 && std::isalpha(c); });
}

bool IsDigits(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The first `capitals` letters in upper case, the others in lower.
std::string Cased(std::string_view text, std::size_t capitals) {
  std::string cased;
  for (const char c : text) {
    const bool isLower = c >= 'a' && c <= 'z';
    const bool isUpper = c >= 'A' && c <= 'Z';
    const int shift = cased.size() < capitals ? -int{isLower} : int{isUpper};
    cased += static_cast<char>(c + shift * ('a' - 'A'));
  }
  return cased;
}

std::string_view TakeSubtag(std::string_view& text) {
  const std::string_view subtag = text.substr(0, text.find_first_of("-_"));
  text.remove_prefix(std::min(text.size(), subtag.size() + 1));
  return subtag;
}

}  // namespace

std::optional<LocaleParts> LocaleParts::Parse(std::string_view text) {
  text = text.substr(0, text.find_first_of(".@"));
  const std::string_view language = TakeSubtag(text);
  if (language.size() < 2 || language.size() > 3 || !IsLetters(language)) return std::nullopt;

  LocaleParts parts{.language = Cased(language, 0)};
  std::string_view next = TakeSubtag(text);
  if (next.size() == 4 && IsLetters(next)) {
    parts.script = Cased(next, 1);
    next = TakeSubtag(text);
  }
  if ((next.size() == 2 && IsLetters(next)) || (next.size() == 3 && IsDigits(next))) {
    parts.region = Cased(next, next.size());
  } else if (!next.empty()) {
    return std::nullopt;
  }
  return parts;
}

std::string LocaleParts::Tag() const {
  return language + (script.empty() ? "" : "-" + script) + (region.empty() ? "" : "-" + region);
}

}  // namespace Korrelo
