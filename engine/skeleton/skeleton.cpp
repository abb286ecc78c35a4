/*
 * Puts a puppet into the world: its joints, bounds and drawing pass through the object's
 * LocalToWorld. While enabled it stands in the roster that Skeletons::AdvanceAll plays.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/core/roster.h"
#include "platform/base/assets.h"

namespace Korrelo {

Vec2 Skeleton::BonePosition(std::string_view bone) const {
  return Object().LocalToWorld().Apply(LocalBonePosition(bone));
}

Rect Skeleton::Bounds() const { return Object().LocalToWorld().Apply(LocalBounds()); }

void Skeleton::Paint(Painter& painter) { PaintParts(painter, Object().LocalToWorld(), _color); }

void Skeleton::Prepare(Painter& painter) { PrepareParts(painter, Object().LocalToWorld()); }

Appearance Skeleton::Describe() const {
  Appearance appearance = Drawable::Describe();
  // Multiplied, not replaced: 0.5 from Drawable and 0.5 in the colour describe as 0.25.
  appearance.alpha *= _color.a;
  appearance.sprite = Assets::NameOf(GetRig().path);
  return appearance;
}

void Skeleton::OnEnable() { Roster<Skeleton>::Add(*this); }

void Skeleton::OnDisable() { Roster<Skeleton>::Remove(*this); }

}  // namespace Korrelo
