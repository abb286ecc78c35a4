/*
 * Writes and reads text and PNG pictures as files, with one folder to a section. Saves and loads
 * both take their path from GetPath, so they agree on the file. The saves let its FileError
 * through for a bad name, while the loads ask MayLoad first and come back empty.
 */
#include "app/storage/app_storage.h"

#include "engine/device/disk.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

// ASCII only: a path must not depend on the device's language.
std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    // Capitals lie 32 below their small letters, so 'Q' (81) becomes 'q' (113). Other bytes, those
    // of UTF-8 letters included, stay as they are.
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

std::string FolderOf(AppSection section) {
  return Disk().PersistentFolder() + "/" + LowerCase(NameOf(section));
}

std::string Refusal(std::string_view fileName) {
  return fmt::format("Not a plain file name: \"{}\"", fileName);
}

bool MayLoad(std::string_view fileName) {
  if (IsPlainFileName(fileName)) return true;
  Log::Error("{}", Refusal(fileName));
  return false;
}

void Save(AppSection section, const std::string& path, std::string_view bytes) {
  // Comes before the write, so that a section's first save has a folder to go to.
  Disk().CreateFolder(FolderOf(section));
  Disk().Write(path, bytes);
}

}  // namespace

// "Level1" in Core with ".json" ends in "/core/level1.json". "LEVEL1" leads to the same file, so
// names must differ in more than case.
std::string AppStorage::GetPath(AppSection section, std::string_view fileName,
                                std::string_view extension) {
  if (!IsPlainFileName(fileName)) throw FileError(Refusal(fileName));
  return fmt::format("{}/{}{}", FolderOf(section), LowerCase(fileName), extension);
}

void AppStorage::SaveJSON(AppSection section, std::string_view fileName, std::string_view text) {
  const std::string path = GetPath(section, fileName, ".json");
  Save(section, path, text);
  Log::Info("Json file created at: {}", path);
}

std::optional<std::string> AppStorage::LoadJSON(AppSection section, std::string_view fileName) {
  if (!MayLoad(fileName)) return std::nullopt;
  const std::string path = GetPath(section, fileName, ".json");
  std::optional<std::string> text = Disk().Read(path);
  if (!text) Log::Info("NO such a file: {}", path);
  return text;
}

void AppStorage::SaveTexture2D(AppSection section, std::string_view fileName,
                               const Texture& texture) {
  const std::string path = GetPath(section, fileName, ".png");
  // No texture and an empty encoding meet in one check, which throws before Save touches an
  // earlier picture.
  const std::string png = texture ? texture.EncodePng() : "";
  if (png.empty()) throw FileError("There is no picture to write to " + path);
  Save(section, path, png);
  Log::Info("PNG file created at: {}", path);
}

Texture AppStorage::LoadTexture2D(AppSection section, std::string_view fileName) {
  if (!MayLoad(fileName)) return {};
  const std::optional<std::string> bytes = Disk().Read(GetPath(section, fileName, ".png"));
  const Texture texture = bytes ? Texture::Decode(*bytes) : Texture();
  // Keeps the caller's capitals, unlike the path.
  if (texture) texture.SetName(std::string(fileName));
  return texture;
}

}  // namespace Korrelo::Lumeta
