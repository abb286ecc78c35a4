#include "services/bundles/clear_cache.h"

#include <filesystem>

#include "engine/device/disk.h"
#include "services/bundles/asset_bundle_manager.h"

namespace Korrelo::Lumeta {

void ClearCache::OnButtonClicked() {
  AssetBundleManager::Cache().ClearAll();
  std::error_code noFolder;
  // Of a link, Delete removes the link and not what it points at.
  for (const auto& entry :
       std::filesystem::directory_iterator(Disk().PersistentFolder(), noFolder)) {
    Disk().Delete(entry.path());
  }
}

}  // namespace Korrelo::Lumeta
