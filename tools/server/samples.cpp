#include "tools/server/samples.h"

#include <filesystem>

#include "engine/render/svg_file.h"
#include "engine/render/texture.h"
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

std::optional<std::string> DrawnAsPng(std::filesystem::path file) {
  if (file.extension() != ".png") return std::nullopt;
  const std::string stem = file.replace_extension().string();
  if (!Assets::Read(stem + ".svg")) return std::nullopt;
  const SvgFile drawing(stem);
  const Rect box = drawing.BoxOf("");
  return Texture(drawing.Render("", box, IVec2(box.Size()))).EncodePng();
}

}  // namespace

ServerReply SampleFile(const std::string& path) {
  const auto inside = std::filesystem::path(path).relative_path().lexically_normal();
  if (inside.empty() || *inside.begin() == "..") return {.status = 404};

  const std::string file = "server-samples/" + inside.string();
  std::optional<std::string> bytes = Assets::Read(file);
  if (!bytes) bytes = DrawnAsPng(file);
  if (!bytes) return {.status = 404};
  return {.body = *bytes, .contentType = ContentType(inside)};
}

}  // namespace Korrelo
