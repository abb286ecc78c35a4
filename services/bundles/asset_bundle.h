#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/task.h"

namespace Korrelo::Lumeta {

// Content that does not ship with the app: a ZIP archive of pictures, rigs and sounds, laid out as
// the app's own are, with a bundle.json that lists the scenes they are for:
//
//   {"scenes": ["Game_18"]}
//
// It never holds code. Each scene is one that the app already has.
class AssetBundle {
 public:
  static constexpr std::size_t kMaxUnpackedBytes = 64 << 20;
  static constexpr std::size_t kMaxFiles = 4096;

  struct Contents {
    std::vector<std::string> scenePaths;
    std::map<std::string, std::string> files;  // By paths that stay inside the bundle's folder.
  };

  // In memory alone. Throws when the archive is not a bundle.
  static Contents Read(std::string_view archive);

  // Unpacks it, off the frame, into a folder that lasts as long as the bundle does. Throws when the
  // archive is not a bundle of this app.
  static Task<std::shared_ptr<AssetBundle>> Open(std::string name, std::string archive);

  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;
  ~AssetBundle();

  const std::string& Name() const { return _name; }
  const std::vector<std::string>& ScenePaths() const { return _scenePaths; }
  const std::string& Folder() const { return _folder; }

 private:
  explicit AssetBundle(std::string name);

  void Unpack(const std::string& archive);

  std::string _name;
  std::string _folder;
  std::vector<std::string> _scenePaths;
};

}  // namespace Korrelo::Lumeta
