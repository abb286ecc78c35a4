#include "parents/shelf_data/shelf_cache.h"

#include "engine/async/worker.h"
#include "engine/device/disk.h"
#include "engine/render/texture.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta::ShelfCache {

std::string Folder() { return (Disk().PersistentFolder() + '/').append(SHELF); }

std::string GetShelfFilePath(std::string_view name) { return (Folder() + '/').append(name); }

bool Has(std::string_view name) { return Disk().Exists(GetShelfFilePath(name)); }

namespace {

// Room for the pictures of twenty apps, and of the list before them.
constexpr std::uintmax_t kFolderBytes = 64 << 20;
// Enough to tell that the bytes are a picture.
constexpr IVec2 kCheckedSize{16, 16};

}  // namespace

Task<Sprite> LoadPicture(std::string name, IVec2 fit) {
  co_return Sprite(co_await LoadTexture(std::move(name), fit));
}

Task<Texture> LoadTexture(std::string name, IVec2 fit) {
  return OnWorker([path = GetShelfFilePath(name), fit, name] {
    try {
      const std::optional<std::string> bytes = Disk().Read(path);
      if (!bytes) return Texture();
      Disk().MarkUsed(path);
      const Texture texture = Texture::Decode(*bytes, fit);
      texture.SetName(name.substr(0, name.rfind('.')));
      return texture;
    } catch (const FileError& error) {
      Log::Warning("{}", error.what());
      return Texture();
    }
  });
}

Task<std::string> StorePicture(std::string name, std::string bytes, std::set<std::string> kept) {
  if (bytes.size() > Texture::kMaxFileBytes) {
    co_return fmt::format("{} bytes is more than any picture needs", bytes.size());
  }
  co_return co_await OnWorker([name, bytes = std::move(bytes), kept]() -> std::string {
    if (!Texture::Decode(bytes, kCheckedSize)) return "not a picture that can be shown";
    if (!Disk().TryWrite(GetShelfFilePath(name), bytes)) return "it could not be stored";
    for (const std::string& dropped : KeepFolderWithin(Disk(), Folder(), kFolderBytes, kept)) {
      Log::Info("[ShelfData] Dropped {}: the folder was full", dropped);
    }
    return "";
  });
}

}  // namespace Korrelo::Lumeta::ShelfCache
