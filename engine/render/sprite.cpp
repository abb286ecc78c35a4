/*
 * Combines a shared picture with an optional pivot override. The picture measures in file pixels
 * with y down, while the override is a share of its box with y up, so the two are converted where
 * they meet. The With methods alter a copy, and an absent picture yields neutral defaults.
 */
#include "engine/render/sprite.h"

#include "engine/render/picture.h"

namespace Korrelo {
namespace {

// From the file's pixels, y down, to 0..1 across the box, y up.
Vec2 ShareOf(const Rect& box, Vec2 point) {
  // For a box from (10, 20) to (110, 70), the point (60, 30) gives (0.5, 0.8).
  return Vec2(point.x - box.min.x, box.max.y - point.y) / box.Size();
}

}  // namespace

Sprite::Sprite(std::string_view path) {
  if (!path.empty()) _picture = Picture::Find(path, "", Look::Plain);
}

Sprite::Sprite(const Texture& texture, Vec2 pivot) {
  if (!texture) return;
  // Each call makes its own Picture, so sprites made separately from one texture compare unequal.
  _picture = std::make_shared<Picture>(PictureSource{.texture = texture});
  _pivot = pivot;
}

Sprite Sprite::Group(std::string_view path, std::string_view id) {
  Sprite sprite;
  sprite._picture = Picture::Find(path, id, Look::Plain);
  return sprite;
}

const std::string& Sprite::Name() const {
  static const std::string kNone;
  return _picture ? _picture->Name() : kNone;
}

Vec2 Sprite::Size() const { return _picture ? _picture->Box().Size() / kPixelsPerUnit : Vec2(); }

Vec2 Sprite::Pivot() const {
  if (_pivot) return *_pivot;
  return _picture ? ShareOf(_picture->Box(), _picture->Pivot()) : Vec2(0.5f);
}

Rect Sprite::Bounds() const {
  const Vec2 size = Size();
  const Vec2 min = -Pivot() * size;
  return {min, min + size};
}

Vec2 Sprite::PivotInFile() const {
  if (!_picture) return {};
  if (!_pivot) return _picture->Pivot();
  const Rect& box = _picture->Box();
  // The inverse of ShareOf, so y is turned over again.
  return box.min + Vec2(_pivot->x, 1 - _pivot->y) * box.Size();
}

Look Sprite::GetLook() const { return _picture ? _picture->GetLook() : Look::Plain; }

Sprite Sprite::WithPivot(Vec2 pivot) const {
  Sprite sprite = *this;
  sprite._pivot = pivot;
  return sprite;
}

Sprite Sprite::WithPivotInFile(Vec2 svgPoint) const {
  return _picture ? WithPivot(ShareOf(_picture->Box(), svgPoint)) : *this;
}

Sprite Sprite::WithLook(Look look) const {
  Sprite sprite = *this;
  // Only the picture is swapped, so a pivot that was set survives the change of look.
  if (_picture) sprite._picture = _picture->InLook(look);
  return sprite;
}

}  // namespace Korrelo
