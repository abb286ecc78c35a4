#pragma once

#include <optional>
#include <string>

namespace Korrelo::Lumeta {

// Downloaded bundles, each kept as it came until its entry is cleared. A name that could lead out
// of the cache is never in it. A copy may be used on any thread.
class BundleCache {
 public:
  // In a folder of its own below `parent`, which may hold anything else.
  explicit BundleCache(const std::string& parent) : _folder(parent + "/bundles") {}

  bool Holds(const std::string& entry) const;
  // Throws FileError when it is there but cannot be read.
  std::optional<std::string> Read(const std::string& entry) const;
  // A bundle that cannot be stored is downloaded again the next time.
  void Store(const std::string& entry, const std::string& archive) const;
  void Clear(const std::string& entry) const;
  void ClearAll() const;

 private:
  std::string FileOf(const std::string& entry) const;

  std::string _folder;
};

}  // namespace Korrelo::Lumeta
