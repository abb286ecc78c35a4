/*
 * Keeps the sprite as given beside the one drawn, which may have another look, and caches the
 * drawn one's bounds. A change of sprite or look passes through SetLook, which rebuilds both
 * derived values. Painting, preparing and Bounds combine them with the object's transform, taken
 * afresh at each call.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace Korrelo {

SpriteRenderer::SpriteRenderer(Sprite sprite, int order) : Drawable(order) {
  SetSprite(std::move(sprite));
}

void SpriteRenderer::SetSprite(Sprite sprite) {
  _sprite = std::move(sprite);
  SetLook(_look);
}

void SpriteRenderer::SetLook(Look look) {
  _look = look;
  // Plain leaves whatever look the sprite itself came with.
  _shown = look == Look::Plain ? _sprite : _sprite.WithLook(look);
  _localBounds = _shown.Bounds();
}

Rect SpriteRenderer::Bounds() const { return Place().Apply(_localBounds); }

void SpriteRenderer::Paint(Painter& painter) {
  if (!_shown) return;
  if (_motion != Motion::Any) {
    painter.DrawStill(_shown, _localBounds, Place(), _color, _motion);
  } else {
    painter.DrawStretched(_shown, _localBounds, Place(), _color);
  }
}

void SpriteRenderer::Prepare(Painter& painter) {
  if (_motion != Motion::Any) {
    painter.PrepareStill(_shown, _localBounds, Place(), _motion);
  } else {
    painter.Prepare(_shown, Place());
  }
}

Appearance SpriteRenderer::Describe() const {
  Appearance appearance = Drawable::Describe();
  // Without a sprite it reports as fully transparent.
  appearance.alpha *= _sprite ? _color.a : 0;
  appearance.sprite = _sprite.Name();
  return appearance;
}

Affine SpriteRenderer::Place() const {
  Affine place = Object().LocalToWorld();
  // The pivot is the local origin, so negating an axis mirrors about it: a point at x 0.3 lands
  // where -0.3 was.
  if (_flipX) place.xAxis = -place.xAxis;
  if (_flipY) place.yAxis = -place.yAxis;
  return place;
}

}  // namespace Korrelo
