/*
 * Turns a ZIP archive into a folder of asset files. On a worker, Unpack has Read check the whole
 * archive in memory, and writes files only once the names and the scene list have passed. Open
 * then checks that the app has each scene. If a step throws, the bundle is dropped and its
 * destructor deletes the folder.
 */
#include "services/bundles/asset_bundle.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/async/worker.h"
#include "engine/device/disk.h"
#include "engine/json/json.h"
#include "engine/scene/scenes.h"
#include "platform/zip/zip_archive.h"

namespace Korrelo::Lumeta {
namespace {

// The endings are compared by case, so "map.png" passes and "map.PNG" is refused.
constexpr std::string_view kAssetTypes[] = {".svg", ".json", ".wav", ".png", ".jpg"};

// Tests the path one segment at a time: "rigs/a/cat.json" is checked as "rigs", "a" and
// "cat.json", and one segment that is not a plain file name refuses the whole path.
bool StaysInside(std::string_view path) {
  const std::size_t slash = path.find('/');
  return IsPlainFileName(path.substr(0, slash)) &&
         (slash == path.npos || StaysInside(path.substr(slash + 1)));
}

bool IsAssetPath(std::string_view path) {
  constexpr std::size_t kLongestPath = 255;
  // The length is tested first because it bounds the recursion: 255 characters hold at most 256
  // segments.
  return path.size() <= kLongestPath && StaysInside(path) &&
         std::ranges::any_of(kAssetTypes, [path](auto type) { return path.ends_with(type); });
}

std::string NewFolder() {
  static int made = 0;
  const std::string parent = Disk().CacheFolder() + "/open-bundles";
  // What an earlier run had open is still there.
  if (made == 0) Disk().Delete(parent);
  // Folders are numbered rather than named, so two open bundles with the same name do not share
  // files.
  return parent + "/" + std::to_string(++made);
}

}  // namespace

AssetBundle::AssetBundle(std::string name) : _name(std::move(name)), _folder(NewFolder()) {}

// The active one outlives the device, and stays on the disk until the next run.
AssetBundle::~AssetBundle() {
  if (TheDevice().files) Disk().Delete(_folder);
}

Task<std::shared_ptr<AssetBundle>> AssetBundle::Open(std::string name, std::string archive) {
  const std::shared_ptr<AssetBundle> bundle(new AssetBundle(name));
  co_await OnWorker([bundle, archive = std::move(archive)] { bundle->Unpack(archive); });
  for (const std::string& scene : bundle->_scenePaths) {
    if (!Scenes::IsRegistered(scene)) throw std::runtime_error("The app has no scene " + scene);
  }
  co_return bundle;
}

AssetBundle::Contents AssetBundle::Read(std::string_view archive) {
  Contents contents;
  for (auto& [name, bytes] : Zip::Unpack(archive, {kMaxUnpackedBytes, kMaxFiles})) {
    if (!IsAssetPath(name)) throw std::runtime_error(name + " may not be in a bundle");
    // Which of two would win depends on the reader: another one may see the other file.
    if (!contents.files.emplace(name, std::move(bytes)).second) {
      throw std::runtime_error(name + " is in the bundle twice");
    }
  }
  const auto list = contents.files.find("bundle.json");
  if (list == contents.files.end()) throw std::runtime_error("It has no bundle.json");
  // A missing "scenes" throws in at, and anything but a list of strings throws in get_to, so
  // either refuses the archive.
  ParseUntrustedJson(list->second).at("scenes").get_to(contents.scenePaths);
  return contents;
}

void AssetBundle::Unpack(const std::string& archive) {
  const Contents contents = Read(archive);
  _scenePaths = contents.scenePaths;
  for (const auto& [name, bytes] : contents.files) {
    const std::string path = _folder + "/" + name;
    // For "rigs/cat.json" this makes the rigs folder. For a file at the top, such as bundle.json,
    // the last slash is the one added above, and the bundle's own folder is made.
    Disk().CreateFolder(path.substr(0, path.rfind('/')));
    Disk().Write(path, bytes);
  }
}

}  // namespace Korrelo::Lumeta
