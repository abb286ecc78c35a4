#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/render/sprite.h"

// The folder that holds the shelf's list and pictures, by plain file names.
namespace Korrelo::Lumeta::ShelfCache {

inline constexpr std::string_view SHELF = "shelf";

std::string Folder();
std::string GetShelfFilePath(std::string_view name);
bool Has(std::string_view name);

// These read, decode and write off the frame.

// As large as fits in `fit` pixels, at most. No sprite when the file is missing or is not a
// picture.
Task<Sprite> LoadPicture(std::string name, IVec2 fit);
Task<Texture> LoadTexture(std::string name, IVec2 fit);
// Gives the reason when it could not; what was stored under that name then stays. Beyond its
// bound, the folder then loses the least recently used files that are not `kept`.
Task<std::string> StorePicture(std::string name, std::string bytes, std::set<std::string> kept);

}  // namespace Korrelo::Lumeta::ShelfCache
