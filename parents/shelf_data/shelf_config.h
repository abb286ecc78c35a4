#pragma once

#include <algorithm>
#include <string>

namespace Korrelo::Lumeta {

// The shelf's settings: the resource "ShelfConfig".
struct ShelfConfig {
  static constexpr const char* kResourcePath = "ShelfConfig";
  // On the maker's server.
  static constexpr const char* SHELF_URL = "/shelf/v3/";

  static std::string DefaultUrl();
  int AppsLimit() const { return std::max(MaxAppsCount, 1); }

  std::string ShelfURL = DefaultUrl();  // Ends with a slash.
  bool EnableAppsLimit = false;
  int MaxAppsCount = 7;
};

}  // namespace Korrelo::Lumeta
