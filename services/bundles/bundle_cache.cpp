/*
 * Keeps each archive as one file in a folder named after its entry. The public methods that take
 * an entry test it with IsPlainFileName first and treat a refused name as absent, so FileOf only
 * ever builds paths from names that passed.
 */
#include "services/bundles/bundle_cache.h"

#include "engine/device/disk.h"

namespace Korrelo::Lumeta {

// Entries have only one version, whose hash is all zeros.
std::string BundleCache::FileOf(const std::string& entry) const {
  return _folder + "/" + entry + "/" + std::string(32, '0');
}

bool BundleCache::Holds(const std::string& entry) const {
  return IsPlainFileName(entry) && Disk().Exists(FileOf(entry));
}

std::optional<std::string> BundleCache::Read(const std::string& entry) const {
  return IsPlainFileName(entry) ? Disk().Read(FileOf(entry)) : std::nullopt;
}

void BundleCache::Store(const std::string& entry, const std::string& archive) const {
  if (!IsPlainFileName(entry)) return;
  Disk().CreateFolder(_folder + "/" + entry);
  Disk().TryWrite(FileOf(entry), archive);
}

void BundleCache::Clear(const std::string& entry) const {
  // Removes the entry's whole folder, which is why Store makes the folder again before it writes.
  if (IsPlainFileName(entry)) Disk().Delete(_folder + "/" + entry);
}

void BundleCache::ClearAll() const { Disk().Delete(_folder); }

}  // namespace Korrelo::Lumeta
