/*
 * Works out the outline of each kind of collider in the object's own space, and maps it into the
 * world on request. Nothing is cached, so a new sprite, size or pose counts from the next call.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/roster.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace Korrelo {

const std::vector<Collider*>& Collider::All() { return Roster<Collider>::All(); }

Shape Collider::WorldShape() const { return LocalShape().Mapped(Object().LocalToWorld()); }

void Collider::OnEnable() { Roster<Collider>::Add(*this); }
void Collider::OnDisable() { Roster<Collider>::Remove(*this); }

Rect Collider::DrawnBox() const {
  if (const auto* renderer = Object().Get<SpriteRenderer>()) {
    Rect box = renderer->GetSprite().Bounds();
    const Vec2 flip(renderer->FlipX() ? -1 : 1, renderer->FlipY() ? -1 : 1);
    // A flip mirrors the box about the object's origin, so only the centre moves: 0 to 2 becomes
    // -2 to 0.
    return Rect::Around(box.Center() * flip, box.Size());
  }
  const auto* drawable = Object().Get<Drawable>();
  return drawable ? Object().WorldToLocal().Apply(drawable->Bounds()) : Rect();
}

Shape BoxCollider::LocalShape() const {
  const Rect box = size == Vec2() ? DrawnBox() : Rect::Around({}, size);
  return Shape::Of({box.min + offset, box.max + offset});
}

Shape CircleCollider::LocalShape() const {
  if (radius != 0) return {.points = {offset}, .radius = radius};
  const Rect box = DrawnBox();
  return {.points = {box.Center() + offset}, .radius = std::max(box.Width(), box.Height()) / 2};
}

}  // namespace Korrelo
