/*
 * Keeps the app's files under one data folder on a POSIX system, with a persistent and a cache
 * folder inside. The constructor fixes the folder as an absolute path, makes both subfolders and
 * clears away unfinished writes. Write fills a temporary file beside the target and renames it
 * over the target, so a reader finds the old bytes or the new ones, not a mixture. Depending on
 * the method, a failure comes back as false, an empty result or a FileError.
 */
#include "platform/desktop/desktop_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/base/log.h"

namespace Korrelo {
namespace {

namespace fs = std::filesystem;

// Files being written, and those that a killed run left behind, begin with this.
constexpr std::string_view kUnfinished = ".unfinished-";

// Reads errno, so call it straight after the failure, before another call can change it.
FileError LastError(std::string_view action, const std::string& path) {
  return FileError(
      fmt::format("Cannot {} {}: {}", action, path, std::generic_category().message(errno)));
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    // A write may take only part: if 4 of 10 bytes are taken, the loop goes on with the other 6.
    // An interrupted call is tried again.
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  // The data must reach the disk before Write renames the file, or a power cut could leave the
  // final name on incomplete contents.
  return fdatasync(descriptor) == 0;
}

template <class Entries>
void RemoveUnfinished(const std::string& folder) {
  // The paths are collected first and unlinked after the walk, so that the iterator does not run
  // over a folder that is changing under it.
  std::vector<fs::path> leftovers;
  std::error_code error;
  for (Entries entry(folder, error), end; entry != end; entry.increment(error)) {
    if (entry->path().filename().native().starts_with(kUnfinished)) leftovers.push_back(*entry);
  }
  for (const fs::path& leftover : leftovers) unlink(leftover.c_str());
}

std::string Absolute(const std::string& folder) {
  // A later change of the working directory must not move the data. From /home, "data/../app/"
  // becomes "/home/app", ready for a "/" and a name to be added.
  std::error_code error;
  std::string path = fs::absolute(folder, error).lexically_normal();
  if (error) path = folder;
  if (path.ends_with('/')) path.pop_back();
  return path;
}

}  // namespace

std::string DesktopFiles::DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as if it were unset.
  if (dataHome && *dataHome == '/') return std::string(dataHome) + "/lumeta";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/lumeta";
}

DesktopFiles::DesktopFiles(const std::string& dataFolder) : _dataFolder(Absolute(dataFolder)) {
  // Making a folder that already exists succeeds even where nothing can be written, hence the
  // separate access check.
  if (!CreateFolder(PersistentFolder()) || !CreateFolder(CacheFolder()) ||
      access(_dataFolder.c_str(), W_OK) != 0) {
    WarnOnce("Cannot write to " + _dataFolder);
  }
  // The user may keep folders of their own beside our two.
  RemoveUnfinished<fs::directory_iterator>(_dataFolder);
  // These two belong to the app, so they are searched to their full depth.
  RemoveUnfinished<fs::recursive_directory_iterator>(PersistentFolder());
  RemoveUnfinished<fs::recursive_directory_iterator>(CacheFolder());
}

bool DesktopFiles::Exists(const std::string& path) const {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool DesktopFiles::FolderExists(const std::string& path) const {
  std::error_code error;
  return fs::is_directory(path, error);
}

std::vector<std::string> DesktopFiles::List(const std::string& folder) const {
  std::vector<std::string> paths;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    std::string path = entry->path();
    // Hides files that Write has not yet renamed, so callers do not take half a file for a whole
    // one.
    if (Exists(path) && !LastSegment(path).starts_with(kUnfinished)) {
      paths.push_back(std::move(path));
    }
  }
  std::ranges::sort(paths);
  return paths;
}

std::vector<FileFacts> DesktopFiles::Survey(const std::string& folder) const {
  std::vector<FileFacts> facts;
  for (std::string& path : List(folder)) {
    std::error_code error;
    const std::uintmax_t bytes = fs::file_size(path, error);
    if (error) continue;  // A folder, or gone meanwhile.
    const auto usedAt = fs::last_write_time(path, error);
    if (error) continue;
    // The milliseconds count from the file clock's own epoch, which need not be 1970: they put
    // files in order but are no calendar time.
    facts.push_back(
        {std::move(path), bytes,
         std::chrono::duration_cast<std::chrono::milliseconds>(usedAt.time_since_epoch()).count()});
  }
  return facts;
}

// Use is kept as the modification time, which Survey reports as the time of last use. A failure is
// ignored.
void DesktopFiles::MarkUsed(const std::string& path) {
  std::error_code error;
  fs::last_write_time(path, fs::file_time_type::clock::now(), error);
}

std::optional<std::string> DesktopFiles::Read(const std::string& path) const {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"),
                                                             std::fclose);
  if (!file) {
    // A missing file is an ordinary answer; other failures to open throw.
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    throw LastError("read", path);
  }
  std::string bytes;
  char chunk[1 << 14];
  while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get())) {
    bytes.append(chunk, count);
  }
  if (std::ferror(file.get())) throw LastError("read", path);
  return bytes;
}

void DesktopFiles::Write(const std::string& path, std::string_view bytes) {
  // The temporary file sits in the target's own folder because rename cannot cross file systems.
  // mkostemp replaces the six X's in place with a unique ending.
  std::string temporary = fs::path(path).replace_filename(std::string(kUnfinished) + "XXXXXX");
  const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
  if (descriptor < 0) throw LastError("write", path);

  std::optional<FileError> failure;
  if (!WriteAll(descriptor, bytes) || std::rename(temporary.c_str(), path.c_str()) != 0) {
    // The error is built before unlink and close, which may change errno, and thrown only once the
    // descriptor is closed.
    failure = LastError("write", path);
    unlink(temporary.c_str());
  }
  close(descriptor);
  if (failure) throw *failure;
}

bool DesktopFiles::TryWrite(const std::string& path, std::string_view bytes) {
  try {
    Write(path, bytes);
    return true;
  } catch (const FileError& error) {
    WarnOnce(error.what());
    return false;
  }
}

bool DesktopFiles::CreateFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  // The outcome is judged by whether the folder is there, so one that existed before counts as
  // success.
  return FolderExists(path);
}

// Removes a folder with all it holds. A path that does not exist is no error and gives true.
bool DesktopFiles::Delete(const std::string& path) {
  std::error_code error;
  fs::remove_all(path, error);
  return !error;
}

// Replaces a file that already has the new name, so a caller who wants to keep that one must check
// first.
bool DesktopFiles::Move(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

void DesktopFiles::WarnOnce(std::string_view problem) {
  // The exchange lets one thread through even when several fail together; later problems are not
  // logged.
  if (!_hasWarned.exchange(true))
    Log::Warning("{}; progress and settings may not be kept", problem);
}

}  // namespace Korrelo
