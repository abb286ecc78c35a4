#include "parents/shelf_data/shelf_cache.h"

#include "app/actions/actions.h"
#include "engine/async/worker.h"
#include "engine/device/disk.h"

namespace Korrelo::Lumeta::ShelfCache {

std::string Folder() { return (Disk().PersistentFolder() + '/').append(SHELF); }

std::string GetShelfFilePath(std::string_view name) { return (Folder() + '/').append(name); }

bool Has(std::string_view name) { return Disk().Exists(GetShelfFilePath(name)); }

Task<Sprite> LoadPicture(std::string name) {
  co_return Sprite(
      co_await OnWorker([path = GetShelfFilePath(name)] { return ActionsUtils::LoadPNG(path); }));
}

Task<std::string> StorePicture(std::string name, std::string bytes) {
  return OnWorker([path = GetShelfFilePath(name), bytes = std::move(bytes)]() -> std::string {
    if (!Texture::Decode(bytes)) return "not a picture that can be shown";
    return Disk().TryWrite(path, bytes) ? "" : "it could not be stored";
  });
}

}  // namespace Korrelo::Lumeta::ShelfCache
