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
struct Stored {
  enum class Outcome {
    kStored,
    kUnusable,    // Too large, not a picture, or not one that can be decoded.
    kNotWritten,  // The disk did not take it.
  };
  Outcome outcome = Outcome::kStored;
  std::string reason;  // When it was not stored.
};

// What was stored under that name before stays when it is not stored. Beyond its bound, the folder
// then loses the least recently used files that are not `kept`.
Task<Stored> StorePicture(std::string name, std::string bytes, std::set<std::string> kept);

// A picture that came and could not be used is asked for no more, in this run or the next, while
// `mark` (what the list says of it) stays the same.
bool WasRefused(const std::string& name, const std::string& mark);
void Refuse(const std::string& name, const std::string& mark);
// Forgets the refused pictures of earlier lists.
void KeepRefusalsOnly(const std::set<std::string>& names);

}  // namespace Korrelo::Lumeta::ShelfCache
