#include "platform/base/assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Korrelo::Assets {

// share/ lies beside bin/ both in a build folder and in an installation.
std::string FullPath(std::string_view path) {
  static const std::filesystem::path root =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/lumeta";
  return root / path;
}

bool Exists(std::string_view path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(FullPath(path), ignored);
}

std::optional<std::string> Read(std::string_view path) {
  if (!Exists(path)) return std::nullopt;
  std::ifstream file(FullPath(path), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

std::string_view NameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace Korrelo::Assets
