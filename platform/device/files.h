#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Korrelo {

// A file that could not be read or written: a full disk, a missing folder, no permission.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file as a folder's listing sees it.
struct FileFacts {
  std::string path;
  std::uintmax_t bytes = 0;
  std::int64_t usedAt = 0;  // In milliseconds: when it was last written or marked used.
};

// The device's storage, by full paths. Safe on any thread.
class Files {
 public:
  virtual ~Files() = default;

  // Both end without a slash. The device may empty the cache between runs.
  virtual std::string PersistentFolder() const = 0;
  virtual std::string CacheFolder() const = 0;

  virtual bool Exists(const std::string& path) const = 0;
  virtual bool FolderExists(const std::string& path) const = 0;
  // The full paths of the files in the folder, sorted; none when there is no such folder.
  virtual std::vector<std::string> List(const std::string& folder) const = 0;
  // The same files, with their sizes and times.
  virtual std::vector<FileFacts> Survey(const std::string& folder) const = 0;
  // So that a file that is read, not written, does not count as unused. Nothing when it is gone.
  virtual void MarkUsed(const std::string& path) = 0;

  // Nothing when there is no such file; FileError when there is one that cannot be read.
  virtual std::optional<std::string> Read(const std::string& path) const = 0;
  // Whole or not at all: a FileError leaves the earlier file as it was. The folder must exist.
  virtual void Write(const std::string& path, std::string_view bytes) = 0;
  // For a caller that goes on without the file. The first failure of a run is a warning.
  virtual bool TryWrite(const std::string& path, std::string_view bytes) = 0;

  // Makes the folders above it too. True when it is there afterwards.
  virtual bool CreateFolder(const std::string& path) = 0;
  // A file, or a folder with all that it holds. True when it is gone afterwards.
  virtual bool Delete(const std::string& path) = 0;
  virtual bool Move(const std::string& from, const std::string& to) = 0;
};

// Deletes the files of the folder that were least recently used, except those named in `kept`,
// until the rest take `bytes` or less. Gives the names of those it deleted.
std::vector<std::string> KeepFolderWithin(Files& files, const std::string& folder,
                                          std::uintmax_t bytes, const std::set<std::string>& kept);

// True for a name that stays inside the folder it is joined to. Ask this of every name that comes
// from outside.
bool IsPlainFileName(std::string_view name);

// What follows the last slash of a path or an address; all of it when it has none.
std::string LastSegment(std::string_view path);

}  // namespace Korrelo
