/*
 * Fits a puppet into a rectangle on a canvas. Fit comes before the object's own place wherever
 * joints or pictures are placed, and the roster joined in OnEnable is the one that
 * Skeletons::AdvanceAll plays.
 */
#include "engine/skeleton/ui_skeleton.h"

#include <algorithm>

#include "engine/core/roster.h"
#include "platform/base/assets.h"

namespace Korrelo {

UiSkeleton::UiSkeleton(std::string_view rig, std::string_view skin) : Puppet(rig, skin) {
  raycastTarget = false;
}

Vec2 UiSkeleton::BonePosition(std::string_view bone) const {
  return (Object().LocalToWorld() * Fit()).Apply(LocalBonePosition(bone));
}

void UiSkeleton::Paint(Painter& painter, const Affine& place, Color tint) {
  PaintParts(painter, place * Fit(), tint);
}

void UiSkeleton::Prepare(Painter& painter, const Affine& place) {
  PrepareParts(painter, place * Fit());
}

Appearance UiSkeleton::Describe() const {
  Appearance appearance = Graphic::Describe();
  appearance.sprite = Assets::NameOf(GetRig().path);
  return appearance;
}

void UiSkeleton::OnEnable() {
  Graphic::OnEnable();
  Roster<UiSkeleton>::Add(*this);
}

void UiSkeleton::OnDisable() {
  Roster<UiSkeleton>::Remove(*this);
  Graphic::OnDisable();
}

Affine UiSkeleton::Fit() const {
  const Rect area = GetRect().LocalRect();
  const Rect& rest = RestBounds();
  // Also keeps an empty rest pose from being divided by.
  if (area.IsEmpty() || rest.IsEmpty()) return Affine::From({}, 0, Vec2(kPixelsPerUnit));
  // The smaller ratio keeps the whole rest pose inside: an area of 200 by 100 and a rest of 4 by 4
  // give 25. Measuring the rest pose keeps the size steady while an animation moves the parts.
  const float scale = std::min(area.Width() / rest.Width(), area.Height() / rest.Height());
  return Affine::From(area.Center() - rest.Center() * scale, 0, Vec2(scale));
}

}  // namespace Korrelo
