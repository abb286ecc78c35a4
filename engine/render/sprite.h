#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/geometry.h"

namespace Korrelo {

class Picture;
class Texture;

inline constexpr float kPixelsPerUnit = 100;

enum class Look {
  Plain,
  Grey,
  // Flat white, to be tinted. Faint parts, such as the shadow on the ground, are left out.
  Silhouette,
  // The place where the thing belongs: a faint dark silhouette with a dashed white rim.
  Outline,
};

// A picture and the point it is held by. Cheap to copy; nothing is rasterised until it is drawn.
class Sprite {
 public:
  // No sprite: tests false, has no name or size, and draws nothing.
  Sprite() = default;
  // An SVG file that ships with the app, without its extension: "game18/roof". The pivot is the
  // centre, unless the root has data-pivot="x y". A missing or broken file is one fault, and gives
  // a sprite of one unit that draws nothing. An empty path gives no sprite.
  //
  // The file may borrow from others: <use href="sibling.svg#id"/>, <use href="sibling.svg"/> for
  // a whole one, <use href="/props/apple.svg"/> from another folder.
  Sprite(std::string_view path);
  Sprite(const char* path) : Sprite(std::string_view(path)) {}
  Sprite(const std::string& path) : Sprite(std::string_view(path)) {}
  // Named as the texture is now. No texture gives no sprite.
  explicit Sprite(const Texture& texture, Vec2 pivot = {0.5f, 0.5f});
  // The element of an SVG file that has this id, cropped to its ink and named by the id. The pivot
  // is its data-pivot, or else its centre. It must not be hidden or lie in <defs>.
  static Sprite Group(std::string_view path, std::string_view id);

  explicit operator bool() const { return _picture != nullptr; }
  bool operator==(const Sprite&) const = default;

  // "roof" for "game18/roof", in every look.
  const std::string& Name() const;
  // In units.
  Vec2 Size() const;
  // 0..1 from the bottom left.
  Vec2 Pivot() const;
  // In units, with the pivot at the origin.
  Rect Bounds() const;
  // Where the pivot lies in the file: SVG pixels from its top left, y down.
  Vec2 PivotInFile() const;
  Look GetLook() const;

  Sprite WithPivot(Vec2 pivot) const;
  // The pivot may lie outside the picture: a limb turns on its joint.
  Sprite WithPivotInFile(Vec2 svgPoint) const;
  Sprite WithLook(Look look) const;

 private:
  friend class Painter;

  std::shared_ptr<Picture> _picture;
  std::optional<Vec2> _pivot;  // Nothing for the picture's own.
};

}  // namespace Korrelo
