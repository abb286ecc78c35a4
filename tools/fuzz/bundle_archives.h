#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/zip/zip_archive.h"

// Archives for the bundle reader, made without the ZIP library, so that they can be what it would
// never write: two entries of one name, folders beside files, sizes that lie.
namespace Korrelo::Lumeta::FuzzBundles {

// Each entry stored as it is, in the order given, with its true checksum.
std::string Stored(const std::vector<Zip::Entry>& entries);

// A bundle in words: each entry is a line with its name, then its bytes, up to a line "--".
//
//   bundle.json
//   {"scenes": ["Game_18"]}
//   --
//   game18/ball.svg
//   <svg/>
std::string FromWords(std::string_view words);

// Named archives to start from: sound bundles, and the ways in which one may be wrong.
std::vector<std::pair<std::string, std::string>> Seeds();

}  // namespace Korrelo::Lumeta::FuzzBundles
