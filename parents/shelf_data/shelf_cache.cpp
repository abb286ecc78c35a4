/*
 * Keeps the shelf's pictures as files in one folder, and reads them back as textures decoded to
 * fit a given size. Reading, decoding and writing run on a worker, and failures come back as an
 * empty texture or a Stored result. Apart from the files, a table in the preferences holds a mark
 * for each refused picture, which WasRefused compares with the mark at hand.
 */
#include "parents/shelf_data/shelf_cache.h"

#include <map>

#include "engine/async/worker.h"
#include "engine/device/disk.h"
#include "engine/device/prefs.h"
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
      // A file that is absent and one that fails to be read both end as an empty texture, so
      // callers have a single case to check.
      if (!bytes) return Texture();
      Disk().MarkUsed(path);
      const Texture texture = Texture::Decode(*bytes, fit);
      // Cuts at the last dot, since bundle ids have dots of their own: "a.b-icon.png" becomes
      // "a.b-icon". A name without a dot is kept whole.
      texture.SetName(name.substr(0, name.rfind('.')));
      return texture;
    } catch (const FileError& error) {
      Log::Warning("{}", error.what());
      return Texture();
    }
  });
}

Task<Stored> StorePicture(std::string name, std::string bytes, std::set<std::string> kept) {
  using enum Stored::Outcome;
  // Checked before the worker starts, so bytes over the limit are never decoded.
  if (bytes.size() > Texture::kMaxFileBytes) {
    co_return Stored{kUnusable,
                     fmt::format("{} bytes is more than any picture needs", bytes.size())};
  }
  co_return co_await OnWorker([name, bytes = std::move(bytes), kept]() -> Stored {
    // This small texture is thrown away. The bytes themselves are stored, so that LoadTexture can
    // decode them for whatever size is asked.
    if (!Texture::Decode(bytes, kCheckedSize))
      return {kUnusable, "not a picture that can be shown"};
    if (!Disk().TryWrite(GetShelfFilePath(name), bytes)) {
      return {kNotWritten, "it could not be stored"};
    }
    // Runs after the write, so that the new file counts towards the limit as well.
    for (const std::string& dropped : KeepFolderWithin(Disk(), Folder(), kFolderBytes, kept)) {
      Log::Info("[ShelfData] Dropped {}: the folder was full", dropped);
    }
    return {};
  });
}

namespace {

// The marks of refused pictures, by name, as a JSON object.
constexpr const char* kRefusedKey = "shelf-refused-pictures";

std::map<std::string, std::string> Refusals() { return Prefs::GetTable(kRefusedKey); }

void StoreRefusals(const std::map<std::string, std::string>& refusals) {
  Prefs::SetTable(kRefusedKey, refusals);
}

}  // namespace

bool WasRefused(const std::string& name, const std::string& mark) {
  const auto refusals = Refusals();
  const auto found = refusals.find(name);
  // A refusal holds for one mark only: once the name comes with another mark, the picture may be
  // tried again.
  return found != refusals.end() && found->second == mark;
}

void Refuse(const std::string& name, const std::string& mark) {
  auto refusals = Refusals();
  // Replaces an earlier mark, so a name has one at most.
  refusals[name] = mark;
  StoreRefusals(refusals);
}

void KeepRefusalsOnly(const std::set<std::string>& names) {
  auto refusals = Refusals();
  // erase_if returns how many entries went, so the preferences are written only if the table
  // changed.
  if (std::erase_if(refusals, [&](const auto& entry) { return !names.contains(entry.first); })) {
    StoreRefusals(refusals);
  }
}

}  // namespace Korrelo::Lumeta::ShelfCache
