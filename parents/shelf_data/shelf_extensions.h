#pragma once

#include <string>
#include <string_view>

namespace Korrelo::Lumeta::ShelfExtensions {

struct AppStoreLink {
  std::string appId;
  std::string campaignToken;
  std::string providerToken;
};

// Of an address that names no app.
inline constexpr std::string_view kDefaultAppId = "0";

// The code by which the shelf server knows a language.
std::string GetLanguage(std::string_view languageShortCode);
inline std::string GetMetadataName() { return "metadata"; }
// Takes "https://store/app/id123?pt=45&ct=spring" apart. A token that is not there is empty.
AppStoreLink ParseAppStoreUrl(std::string_view url);

}  // namespace Korrelo::Lumeta::ShelfExtensions
