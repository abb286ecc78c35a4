/*
 * Turns relative asset paths into places on disk and reads the files there. FullPath makes the
 * choice between the shipped folder and an optional extra one, and Exists and Read both go through
 * it. The extra folder is shared between threads, so its lock is held wherever it is read or set.
 */
#include "platform/base/assets.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/base/extra_assets.h"

namespace Korrelo::Assets {

namespace {

std::mutex extraLock;
std::string extraFolder;

// share/ lies beside bin/ both in a build folder and in an installation.
std::string ShippedPath(std::string_view path) {
  // Worked out once: /opt/app/bin/lumeta loses two parts to become /opt/app, which gives
  // /opt/app/share/lumeta.
  static const std::filesystem::path root =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/lumeta";
  return root / path;
}

bool IsFile(const std::string& fullPath) {
  // With an error code, a failed lookup counts as "no file" instead of throwing.
  std::error_code ignored;
  return std::filesystem::is_regular_file(fullPath, ignored);
}

}  // namespace

void SetExtraFolder(std::string folder) {
  const std::scoped_lock lock(extraLock);
  extraFolder = std::move(folder);
}

std::string FullPath(std::string_view path) {
  const std::string shipped = ShippedPath(path);
  const std::scoped_lock lock(extraLock);
  if (extraFolder.empty() || IsFile(shipped)) return shipped;
  const std::string extra = extraFolder + "/" + std::string(path);
  // If neither folder has the file, the shipped path is returned, so callers still get a path to
  // report.
  return IsFile(extra) ? extra : shipped;
}

bool Exists(std::string_view path) { return IsFile(FullPath(path)); }

std::optional<std::string> Read(std::string_view path) {
  if (!Exists(path)) return std::nullopt;
  std::ifstream file(FullPath(path), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

// Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole text.
std::string_view NameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace Korrelo::Assets
