/*
 * Paints a sprite or plain colour in one of four ways and tells the layout its natural size. The
 * sprite as given is kept beside the one shown, which carries the look; sizes are taken from the
 * first and drawing uses the second.
 */
#include "engine/ui/image.h"

#include <algorithm>

namespace Korrelo {

Image::Image(Sprite sprite, Color color) : _sprite(std::move(sprite)), _shown(_sprite) {
  SetColor(color);
}

Image& Image::Rounded(float radius) {
  corners = {radius, radius, radius, radius};
  return *this;
}

void Image::SetSprite(Sprite sprite) {
  _sprite = std::move(sprite);
  UpdateShown();
  InvalidateLayout();
}

void Image::SetLook(Look look) {
  _look = look;
  UpdateShown();
}

void Image::UpdateShown() { _shown = _look == Look::Plain ? _sprite : _sprite.WithLook(_look); }

void Image::SetFillAmount(float amount) {
  // From here on the fill takes precedence over slices and corners in Paint, even at an amount of
  // 1.
  if (!fill) fill.emplace();
  fill->amount = std::clamp(amount, 0.0f, 1.0f);
}

Vec2 Image::NativeSize() const { return _sprite.Size() * kPixelsPerUnit; }

void Image::SetNativeSize() {
  if (_sprite) GetRect().SetSize(NativeSize());
}

Rect Image::PaintedRect() const {
  const Rect rect = GetRect().LocalRect();
  if (!keepAspect || !_sprite) return rect;
  const Vec2 room = rect.Size() / _sprite.Size();
  // A 2x1 sprite in a 300x300 rectangle has room for 150 by 300 times its size; the smaller, 150,
  // gives 300x150. The spare room is then shared out by the pivot, so a centred one spans -150 to
  // 150 and -75 to 75.
  const Vec2 size = _sprite.Size() * std::min(room.x, room.y);
  const Vec2 pivot = GetRect().Pivot();
  return {-pivot * size, (1.0f - pivot) * size};
}

void Image::Paint(Painter& painter, const Affine& place, Color tint) {
  const Rect rect = PaintedRect();
  if (rect.IsEmpty()) return;
  if (fill) {
    painter.DrawFilled(_shown, rect, *fill, place, tint);
  } else if (slices) {
    painter.DrawSliced(_shown, rect, *slices, place, tint);
  } else if (corners.topLeft + corners.topRight + corners.bottomRight + corners.bottomLeft > 0) {
    painter.DrawRounded(_shown, rect, corners, place, tint);
  } else {
    painter.DrawStretched(_shown, rect, place, tint);
  }
}

void Image::Prepare(Painter& painter, const Affine& place) {
  if (!_sprite) return;
  // Sliced borders are prepared at their own scale, whatever the size of the rectangle; otherwise
  // the sprite is stretched to the painted size.
  const Vec2 scale =
      slices ? Vec2(kPixelsPerUnit * slices->scale) : PaintedRect().Size() / _sprite.Size();
  painter.Prepare(_shown, place * Affine::From({0, 0}, 0, scale));
}

std::optional<float> Image::PreferredLength(Axis axis) const {
  // With nothing returned, Layout::Measure falls back on the given length. The axes are judged
  // apart, so a given width does not fix the height.
  if (!_sprite || slices || GetRect().GivenSize()[axis] > 0) return std::nullopt;
  return NativeSize()[axis];
}

Appearance Image::Describe() const {
  Appearance appearance = Graphic::Describe();
  appearance.sprite = _sprite.Name();
  return appearance;
}

}  // namespace Korrelo
