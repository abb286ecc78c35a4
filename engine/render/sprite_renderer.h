#pragma once

#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "platform/base/color.h"

namespace Korrelo {

// Shows a sprite with its pivot at the object's position.
class SpriteRenderer : public Drawable {
 public:
  explicit SpriteRenderer(Sprite sprite = {}, int order = 0);

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite);

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  // Mirrors the picture about its pivot, but not the object's children or colliders.
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool flip) { _flipX = flip; }
  bool FlipY() const { return _flipY; }
  void SetFlipY(bool flip) { _flipY = flip; }

  // How far it moves on the screen, which may spare rasterising the part of it off the screen.
  Motion GetMotion() const { return _motion; }
  void SetMotion(Motion motion) { _motion = motion; }

  // Any look but Plain holds for every sprite shown here, in place of the sprite's own.
  Look GetLook() const { return _look; }
  void SetLook(Look look);

  Rect Bounds() const override;
  void Paint(Painter& painter) override;
  void Prepare(Painter& painter) override;
  Appearance Describe() const override;

 private:
  Affine Place() const;

  Sprite _sprite;
  Sprite _shown;
  Rect _localBounds;
  Color _color;
  Look _look = Look::Plain;
  bool _flipX = false;
  bool _flipY = false;
  Motion _motion = Motion::Any;
};

}  // namespace Korrelo
