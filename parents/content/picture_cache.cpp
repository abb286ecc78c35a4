#include "parents/content/picture_cache.h"

#include <cstdint>
#include <set>

#include "app/storage/app_preferences.h"
#include "app/storage/app_storage.h"
#include "engine/async/worker.h"
#include "engine/device/disk.h"
#include "engine/device/prefs.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace Korrelo::Lumeta {
namespace {

constexpr AppSection kSection = AppSection::Parental;
constexpr const char* kIndexKey = "for-parents-picture-files";
// Below the folder: the folder's bound does not reach into it, and no stored name can be its.
constexpr const char* kAsideFolder = "replacing";
// Room for a hundred large photographs.
constexpr std::uintmax_t kFolderBytes = 64 << 20;

// As the storage spells it.
std::string StoredName(const std::string& path) {
  return LastSegment(AppStorage::GetPath(kSection, LastSegment(path), ""));
}

}  // namespace

PictureCache::PictureCache(const ImageList& images)
    // Without an index, every file is taken for what its name says.
    : _holders(Prefs::GetTable(kIndexKey)),
      _savedMd5s(AppPreferences::GetString(kSection, AppStorageKey::ImagesMd5)) {
  std::map<std::string, std::set<std::string>> pathsByName;
  for (const auto& image : images) pathsByName[StoredName(image->ImgPath)].insert(image->ImgPath);
  for (const auto& [name, paths] : pathsByName) {
    for (const std::string& path : paths) {
      _names[path] = paths.size() == 1 ? name : fmt::format("{:016x}-{}", StableDigest(path), name);
    }
  }
}

bool PictureCache::Holds(const ImageData& image) const {
  const auto names = [&](const std::string& md5s) {
    return md5s.find(image.Md5Hash) != std::string::npos;
  };
  const auto holder = _holders.find(FileName(image));
  return names(_savedMd5s) && (holder == _holders.end() || names(holder->second)) && HasFile(image);
}

bool PictureCache::HasFile(const ImageData& image) const { return Disk().Exists(PathOf(image)); }

std::string PictureCache::PathOf(const ImageData& image) const {
  return AppStorage::GetPath(kSection, FileName(image), ".png");
}

std::string PictureCache::AsidePathOf(const ImageData& image) const {
  const std::string path = PathOf(image);
  const std::size_t slash = path.rfind('/');
  return fmt::format("{}/{}{}", path.substr(0, slash), kAsideFolder, path.substr(slash));
}

std::set<std::string> PictureCache::FileNames() const {
  std::set<std::string> names;
  for (const auto& [path, name] : _names) names.insert(name + ".png");
  return names;
}

Task<Texture> PictureCache::Load(std::shared_ptr<ImageData> image, IVec2 fit) const {
  try {
    // A picture taken from aside meanwhile is in its file's place.
    std::vector<std::string> paths{PathOf(*image)};
    if (_aside.contains(image->ImgPath)) paths.insert(paths.begin(), AsidePathOf(*image));
    co_return co_await OnWorker([paths, fit] {
      for (const std::string& path : paths) {
        const std::optional<std::string> bytes = Disk().Read(path);
        if (!bytes) continue;
        Disk().MarkUsed(path);
        return Texture::Decode(*bytes, fit);
      }
      return Texture();
    });
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
    co_return Texture();
  }
}

Task<bool> PictureCache::Save(std::shared_ptr<ImageData> image,
                              std::shared_ptr<const std::string> bytes) {
  const std::string name = FileName(*image);
  try {
    // The file is nobody's meanwhile: the writing goes on even if this task is dropped.
    SetHolder(name, "");
    co_await OnWorker([path = PathOf(*image), bytes] {
      Disk().CreateFolder(path.substr(0, path.rfind('/')));
      Disk().Write(path, *bytes);
    });
    SetHolder(name, image->Md5Hash);
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
    co_return false;
  }
  AppPreferences::AddString(kSection, AppStorageKey::ImagesMd5, image->Md5Hash);
  co_return true;
}

Task<bool> PictureCache::SaveAside(std::shared_ptr<ImageData> image,
                                   std::shared_ptr<const std::string> bytes) {
  try {
    co_await OnWorker([path = AsidePathOf(*image), bytes] {
      Disk().CreateFolder(path.substr(0, path.rfind('/')));
      Disk().Write(path, *bytes);
    });
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
    co_return false;
  }
  _aside.insert(image->ImgPath);
  co_return true;
}

Task<bool> PictureCache::TakeAside(std::shared_ptr<ImageData> image) {
  const std::string name = FileName(*image);
  SetHolder(name, "");
  const bool isMoved = co_await OnWorker(
      [from = AsidePathOf(*image), to = PathOf(*image)] { return Disk().Move(from, to); });
  if (!isMoved) {
    Log::Error("The For Parents picture {} could not take its file's place", name);
    co_return false;
  }
  _aside.erase(image->ImgPath);
  SetHolder(name, image->Md5Hash);
  AppPreferences::AddString(kSection, AppStorageKey::ImagesMd5, image->Md5Hash);
  co_return true;
}

namespace {

std::string Folder() {
  const std::string anyFile = AppStorage::GetPath(kSection, "any", "");
  return anyFile.substr(0, anyFile.rfind('/'));
}

}  // namespace

void PictureCache::DropAside() { Disk().Delete(fmt::format("{}/{}", Folder(), kAsideFolder)); }

void PictureCache::KeepWithinBound(const std::set<std::string>& kept) {
  const std::string folder = Folder();
  for (const std::string& name : KeepFolderWithin(Disk(), folder, kFolderBytes, kept)) {
    Log::Info("Dropped the For Parents picture {}: the folder was full", name);
  }
}

void PictureCache::SetHolder(const std::string& fileName, const std::string& md5) {
  _holders[fileName] = md5;
  Prefs::SetTable(kIndexKey, _holders);
}

}  // namespace Korrelo::Lumeta
