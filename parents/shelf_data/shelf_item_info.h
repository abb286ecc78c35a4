#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Korrelo::Lumeta {

// One of the maker's apps, as the shelf server describes it.
struct ShelfItemInfo {
  std::string bundleId;
  std::string title;
  std::string description;
  std::string featured_title;
  std::string featured_description;
  std::string icon;  // This and the banner are file names in the shelf's cache.
  std::string banner;
  std::string url;
  int serverDefinedScore = 0;
  int score = 0;                       // The working priority: higher ranks first.
  std::vector<std::string> countries;  // None means everywhere.
};

// The shelf's lists share their records, so that a priority changes in all of them.
using ShelfApp = std::shared_ptr<ShelfItemInfo>;
using ShelfApps = std::vector<ShelfApp>;

}  // namespace Korrelo::Lumeta
