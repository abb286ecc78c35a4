/*
 * Turns the server's JSON text into typed documents, or into nothing. The helpers report a broken
 * rule by throwing, as the JSON library does for a wrong type, and both Parse methods catch, log a
 * shortened reason and return nullopt. ReadApps also catches around each record, so a bad app
 * costs only itself, while a fault in the list as a whole discards the document. No state is kept
 * between calls.
 */
#include "parents/shelf_data/shelf_documents.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/json/json.h"
#include "platform/base/log.h"
#include "platform/device/app_identity.h"
#include "platform/device/files.h"

namespace Korrelo::Lumeta {
namespace {

using Json = nlohmann::json;

// Far beyond any real list, and small enough that showing one cannot stall a frame.
constexpr std::size_t kMaxApps = 100;
// Counted in UTF-8 bytes, so many scripts reach it with fewer letters.
constexpr std::size_t kMaxTextBytes = 4096;
constexpr std::size_t kMaxNameBytes = 200;

void Expect(bool condition, const std::string& complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

Json ParseObject(std::string_view text) {
  Json document = ParseUntrustedJson(text);
  Expect(document.is_object(), "it is not a JSON object of a reasonable size");
  return document;
}

// Null counts as missing.
const Json* Member(const Json& object, const std::string& name) {
  const auto found = object.find(name);
  return found == object.end() || found->is_null() ? nullptr : &*found;
}

std::string TextOf(const Json& object, const std::string& name) {
  const Json* member = Member(object, name);
  // A missing member reads as empty text, but one of another type, such as a number for the title,
  // throws inside get and costs the whole record or document.
  const std::string text = member ? member->get<std::string>() : "";
  Expect(text.size() <= kMaxTextBytes, name + " is too long");
  return text;
}

int ScoreOf(const Json& app) {
  const Json* score = Member(app, "score");
  using Limits = std::numeric_limits<int>;
  // Clamped as a double first, because casting one that int cannot hold is undefined: 1e12 becomes
  // 2147483647, and 7.9 becomes 7.
  return score ? static_cast<int>(
                     std::clamp<double>(score->get<double>(), Limits::min(), Limits::max()))
               : 0;
}

bool IsCacheName(std::string_view name) {
  return IsPlainFileName(name) && name.size() <= kMaxNameBytes;
}

bool IsWebAddress(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Two or more words joined by dots, each beginning with a letter.
bool IsPackageId(std::string_view id) {
  // Starting as if after a dot forces the first character to be a letter, and refuses empty text
  // at the end. "com.a1" passes, "com.1a" stops at the 1, and "com" fails for want of a dot.
  char previous = '.';
  for (const char c : id) {
    const bool mayFollow = (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    if (!IsLetter(c) && (previous == '.' || !mayFollow)) return false;
    previous = c;
  }
  return previous != '.' && id.find('.') != std::string_view::npos && id.size() <= kMaxNameBytes;
}

ShelfItemInfo ReadApp(const Json& record) {
  Expect(record.is_object(), "it is not an object");
  const Json* countries = Member(record, "countries");
  // serverDefinedScore is left at 0 here; TakeContent fills it.
  const ShelfItemInfo app{.bundleId = TextOf(record, "bundleId"),
                          .title = TextOf(record, "title"),
                          .description = TextOf(record, "description"),
                          .featured_title = TextOf(record, "featured_title"),
                          .featured_description = TextOf(record, "featured_description"),
                          .icon = TextOf(record, "icon"),
                          .banner = TextOf(record, "banner"),
                          .url = TextOf(record, "url"),
                          .score = ScoreOf(record),
                          .countries = countries ? countries->get<std::vector<std::string>>()
                                                 : std::vector<std::string>()};
  Expect(IsPackageId(app.bundleId), "its id is not a package id");
  return app;
}

void ReadApps(const Json& list, ContentJson& content) {
  Expect(list.is_array(), "its apps are not a list");
  // This throws past the loop below, so 101 apps refuse the whole document, not only the last one.
  Expect(list.size() <= kMaxApps, "it lists too many apps");
  for (std::size_t index = 0; index < list.size(); ++index) {
    try {
      ShelfItemInfo app = ReadApp(list[index]);
      // This app's own record stays in the list when its pictures are usable; the ranking takes it
      // out.
      if (IsCacheName(app.icon) && IsCacheName(app.banner)) {
        content.apps.push_back(std::move(app));
      } else if (app.bundleId == AppIdentity::kPackageId) {
        Log::Info("[ShelfData] This app's own record has no usable pictures");
        content.self = std::move(app);
      } else {
        throw std::runtime_error("its pictures are not plain file names");
      }
    } catch (const std::exception& error) {
      Log::Warning("[ShelfData] Skipped app {}: {:.200}", index, error.what());
    }
  }
}

std::map<std::string, std::string> ReadHashes(const Json* hashes) {
  std::map<std::string, std::string> texts;
  // Unlike the members read through TextOf, hashes of the wrong type are passed over without an
  // error.
  if (!hashes || !hashes->is_object()) return texts;
  for (const auto& [name, hash] : hashes->items()) {
    if (hash.is_string()) texts[name] = hash;
  }
  return texts;
}

}  // namespace

std::optional<MetaJson> MetaJson::Parse(std::string_view text) {
  try {
    const Json document = ParseObject(text);
    MetaJson meta{TextOf(document, "md5"), TextOf(document, "root"), TextOf(document, "data")};
    Expect(!meta.md5.empty(), "it has no md5");
    Expect(IsWebAddress(meta.root) && IsWebAddress(meta.data), "it lacks a web address");
    // The last segment becomes the cached file's name, so it has to be fit for that before the
    // address is used.
    Expect(IsCacheName(LastSegment(meta.data)), "its content has no plain file name");
    return meta;
  } catch (const std::exception& error) {
    Log::Warning("[ShelfData] Refused the metadata: {:.200}", error.what());
    return std::nullopt;
  }
}

std::optional<ContentJson> ContentJson::Parse(std::string_view text) {
  try {
    const Json document = ParseObject(text);
    ContentJson content{.badge = TextOf(document, "badge"),
                        .md5 = ReadHashes(Member(document, "md5"))};
    // A missing member throws in at, and a null one fails the list test: either way there is no
    // document.
    ReadApps(document.at("apps"), content);
    if (!IsCacheName(content.badge)) {
      Log::Warning("[ShelfData] Skipped the badge: it is not a plain file name");
      // An empty name is what makes DownloadPictures skip the badge.
      content.badge.clear();
    }
    return content;
  } catch (const std::exception& error) {
    Log::Warning("[ShelfData] Refused the content: {:.200}", error.what());
    return std::nullopt;
  }
}

}  // namespace Korrelo::Lumeta
