#include "tools/server/samples.h"

#include <filesystem>

#include "platform/base/assets.h"

namespace Korrelo {
namespace {

std::string ContentType(const std::filesystem::path& file) {
  static const std::map<std::string, std::string> kTypes = {
      {".json", "application/json"},
      {".png", "image/png"},
      {".svg", "image/svg+xml"},
      {".txt", "text/plain; charset=utf-8"},
  };
  const auto found = kTypes.find(file.extension());
  return found == kTypes.end() ? "application/octet-stream" : found->second;
}

}  // namespace

ServerReply SampleFile(const std::string& path) {
  const auto inside = std::filesystem::path(path).relative_path().lexically_normal();
  if (inside.empty() || *inside.begin() == "..") return {.status = 404};

  const auto bytes = Assets::Read("server-samples/" + inside.string());
  if (!bytes) return {.status = 404};
  return {.body = *bytes, .contentType = ContentType(inside)};
}

}  // namespace Korrelo
