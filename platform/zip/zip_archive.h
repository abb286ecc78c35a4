#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// ZIP archives in memory. Safe on any thread.
namespace Korrelo::Zip {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Entry {
  std::string name;
  std::string bytes;
};

struct Limits {
  std::size_t bytes;  // Of all the entries, unpacked.
  std::size_t entries;
};

// In the order given, compressed.
std::string Pack(const std::vector<Entry>& entries);

// The files, without the folders. Throws when the archive is damaged or over a limit. The names
// are the archive's own: check each before using it as a path.
std::vector<Entry> Unpack(std::string_view archive, Limits limits);

}  // namespace Korrelo::Zip
