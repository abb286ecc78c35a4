#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/storage/storage_keys.h"
#include "engine/render/texture.h"
#include "platform/device/files.h"

namespace Korrelo::Lumeta {

// JSON documents and pictures in a folder for each section, under the persistent data folder.
//
// A file that cannot be written or read throws a FileError. So does a name that is empty or could
// leave its folder, except in the loads, for which no such file can exist.
class AppStorage {
 public:
  // Where the pictures of the parents' pages come from.
  static inline std::string CdnDomain;
  static void SetDomain(std::string domain) { CdnDomain = std::move(domain); }

  static std::string GetPath(AppSection section, std::string_view fileName,
                             std::string_view extension);

  static void SaveJSON(AppSection section, std::string_view fileName, std::string_view text);
  static std::optional<std::string> LoadJSON(AppSection section, std::string_view fileName);

  static void SaveTexture2D(AppSection section, std::string_view fileName, const Texture& texture);
  // No texture when the file is missing or is not a picture.
  static Texture LoadTexture2D(AppSection section, std::string_view fileName);
};

}  // namespace Korrelo::Lumeta
