#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "parents/shelf_data/shelf_item_info.h"

// The shelf server's two documents. Nothing in them is trusted: what Parse lets through is safe to
// fetch, to use as a file name and to show. Both may be parsed on any thread.
namespace Korrelo::Lumeta {

struct MetaJson {
  // Nothing unless it has all three members, and both addresses are http or https.
  static std::optional<MetaJson> Parse(std::string_view text);

  std::string md5;   // The version of the content.
  std::string root;  // Where the pictures are.
  std::string data;  // The content's address.
};

struct ContentJson {
  // Nothing unless it has a list of apps. An app that cannot be used is logged and left out.
  static std::optional<ContentJson> Parse(std::string_view text);

  std::string badge;  // Empty when the document names no usable file.
  std::vector<ShelfItemInfo> apps;
  // This app's own record, when its pictures cannot be used: it is not shown, but its store
  // address still serves "rate us".
  std::optional<ShelfItemInfo> self;
  std::map<std::string, std::string> md5;
};

}  // namespace Korrelo::Lumeta
