#pragma once

#include <optional>

#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Korrelo {

// Covers its rectangle with a sprite or, without one, with its plain colour.
class Image : public Graphic {
 public:
  explicit Image(Sprite sprite = {}, Color color = kWhite);

  // Shows the sprite undistorted, as large as fits.
  bool keepAspect = false;
  // Of these three, the first that is set holds.
  std::optional<Fill> fill;
  std::optional<SliceBorders> slices;
  CornerRadii corners;

  Image& Rounded(float radius);

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite);
  // Any look but Plain holds for every sprite shown here, in place of the sprite's own.
  Look GetLook() const { return _look; }
  void SetLook(Look look);

  float FillAmount() const { return fill ? fill->amount : 1; }
  // Fills from the left unless `fill` says otherwise.
  void SetFillAmount(float amount);

  // One canvas unit to a pixel of the picture. Without a sprite it is zero, and is not set.
  Vec2 NativeSize() const;
  void SetNativeSize();

  void Paint(Painter& painter, const Affine& place, Color tint) override;
  void Prepare(Painter& painter, const Affine& place) override;
  std::optional<float> PreferredLength(Axis axis) const override;
  Appearance Describe() const override;

 private:
  Rect PaintedRect() const;
  void UpdateShown();

  Sprite _sprite;
  Sprite _shown;
  Look _look = Look::Plain;
};

}  // namespace Korrelo
