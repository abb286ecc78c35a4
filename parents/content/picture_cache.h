#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/async/task.h"
#include "parents/content/documents.h"

namespace Korrelo::Lumeta {

// The stored pictures of one content document.
//
// A file is named after the end of its picture's path, so a name can pass from one picture to
// another between versions of the content. A preference says whose each one is now.
class PictureCache {
 public:
  PictureCache() = default;
  explicit PictureCache(const ImageList& images);

  bool Holds(const ImageData& image) const;
  // Under its name, though perhaps that of an earlier version of the content.
  bool HasFile(const ImageData& image) const;

  // The file names of its pictures, as the folder holds them.
  std::set<std::string> FileNames() const;

  // Both work on another thread, and must not outlive the cache.

  // No larger than `fit`. No texture when the file cannot be read.
  Task<Texture> Load(std::shared_ptr<ImageData> image, IVec2 fit) const;
  // The bytes as they came. False, and logged, when they cannot be written.
  Task<bool> Save(std::shared_ptr<ImageData> image, std::shared_ptr<const std::string> bytes);
  // For a picture whose file the committed copy may still need: the bytes wait on the disk beside
  // it, and Load reads them, until TakeAside puts them in the file's place.
  Task<bool> SaveAside(std::shared_ptr<ImageData> image, std::shared_ptr<const std::string> bytes);
  Task<bool> TakeAside(std::shared_ptr<ImageData> image);

  // What earlier visits left aside, once the content they were for has gone.
  static void DropAside();
  // Drops the least recently used files beyond the folder's bound, but none in `kept`.
  static void KeepWithinBound(const std::set<std::string>& kept);

 private:
  const std::string& FileName(const ImageData& image) const { return _names.at(image.ImgPath); }
  std::string PathOf(const ImageData& image) const;
  std::string AsidePathOf(const ImageData& image) const;
  void SetHolder(const std::string& fileName, const std::string& md5);

  std::map<std::string, std::string> _names;    // By path.
  std::map<std::string, std::string> _holders;  // The md5 by file name.
  std::string _savedMd5s;
  std::set<std::string> _aside;  // The paths of the pictures that wait beside their files.
};

}  // namespace Korrelo::Lumeta
