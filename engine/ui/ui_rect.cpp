/*
 * Turns a placement (anchors, pivot, anchored position, size delta) into the object's local
 * position and a rectangle around its pivot. The setters build a whole Placement and end in Apply,
 * which remembers the parent's area, moves the object and makes child rectangles re-apply theirs
 * when its own area changed. Reading works the other way round: if the object is no longer where
 * Apply put it, the anchored position is worked out from where it is now.
 */
#include "engine/ui/ui_rect.h"

#include "engine/core/roster.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace Korrelo {

void UiRect::OnAttach() { Apply({.position = Object().LocalPosition()}); }

void UiRect::OnEnable() {
  Roster<UiRect>::Add(*this);
  Layout::Invalidate(*this);
}

void UiRect::OnDisable() { Roster<UiRect>::Remove(*this); }

Placement UiRect::GetPlacement() const {
  Placement placement = _placement;
  placement.position = AnchoredPosition();
  return placement;
}

void UiRect::SetPlacement(const Placement& placement) {
  Apply(placement);
  // Noted after Apply, because NoteGivenLength reads the anchors and size delta that Apply stores.
  NoteGivenLength(kAxisX);
  NoteGivenLength(kAxisY);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  Apply({min, max, Pivot(), AnchoredPosition(), SizeDelta()});
}

void UiRect::SetPivot(Vec2 pivot) {
  Apply({AnchorMin(), AnchorMax(), pivot, AnchoredPosition(), SizeDelta()});
}

Vec2 UiRect::AnchoredPosition() const {
  const Vec2 position = Object().LocalPosition();
  // If the object was moved directly, the stored position is out of date: with the anchor point at
  // 50 and the object at 80, the result is 30.
  return position == _placedAt ? _placement.position : position - AnchorPoint();
}

void UiRect::SetAnchoredPosition(Vec2 position) {
  Apply({AnchorMin(), AnchorMax(), Pivot(), position, SizeDelta()});
}

void UiRect::SetSizeDelta(Vec2 sizeDelta) {
  SetPlacement({AnchorMin(), AnchorMax(), Pivot(), AnchoredPosition(), sizeDelta});
}

Vec2 UiRect::Size() const { return AnchorSpan() + SizeDelta(); }

void UiRect::SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

void UiRect::SetLength(Axis axis, float length) {
  FitLength(axis, length);
  NoteGivenLength(axis);
}

Vec2 UiRect::OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }

Vec2 UiRect::OffsetMax() const { return OffsetMin() + SizeDelta(); }

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
  // With min -10, max 30 and pivot 0.5, the position is 10 and the size delta 40, and OffsetMin
  // gives back 10 - 20 = -10.
  SetPlacement({AnchorMin(), AnchorMax(), Pivot(), min + (max - min) * Pivot(), max - min});
}

Rect UiRect::LocalRect() const {
  const Vec2 size = Size();
  return {-Pivot() * size, (1.0f - Pivot()) * size};
}

Affine UiRect::ToScreen() const {
  const Canvas* canvas = Canvas::Over(Object());
  return (canvas ? canvas->View() : Camera::MainView()) * Object().LocalToWorld();
}

UiRect* UiRect::ParentRect() const {
  const SceneObject* parent = Object().Parent();
  return parent ? parent->Get<UiRect>() : nullptr;
}

void UiRect::FitLength(Axis axis, float length) {
  Placement placement = GetPlacement();
  placement.sizeDelta[axis] = length - AnchorSpan()[axis];
  Apply(placement);
}

void UiRect::FitSpan(Axis axis, float start, float length) {
  Placement placement = GetPlacement();
  placement.anchorMin[axis] = placement.anchorMax[axis] = Anchor::kTopLeft[axis];
  placement.sizeDelta[axis] = length;
  // `start` runs down from the top while y runs up: start 10 and length 40 put the low edge at
  // -50, and a pivot of 0.5 then gives position -30.
  const float lowEdge = axis == kAxisX ? start : -start - length;
  placement.position[axis] = lowEdge + length * placement.pivot[axis];
  Apply(placement);
}

// A rectangle that stretches has no length of its own.
void UiRect::NoteGivenLength(Axis axis) {
  const float given = AnchorMin()[axis] == AnchorMax()[axis] ? SizeDelta()[axis] : 0;
  if (std::exchange(_givenSize[axis], given) != given) Layout::Invalidate(*this);
}

void UiRect::Apply(const Placement& placement) {
  _placement = placement;
  if (HasNewParent()) {
    _parent = Object().Parent();
    Layout::Invalidate(*this);
  }
  // Must come after `_parent` is updated and before AnchorPoint and LocalRect, which read this
  // area.
  _parentArea = ParentAreaNow();
  _placedAt = AnchorPoint() + placement.position;
  Object().SetLocalPosition(_placedAt);

  const Rect area = LocalRect();
  // An unchanged area ends the descent here. A new pivot alone changes it: at size 100, going from
  // pivot 0 to 0.5 turns 0..100 into -50..50.
  if (std::exchange(_announcedArea, area) == area) return;
  Layout::Invalidate(*this);
  for (const auto& child : Object().Children()) {
    if (auto* rect = child->Get<UiRect>()) rect->FollowParent();
  }
}

// The remembered area is used while the parent is the same, so that FollowParent measures a moved
// child against the area it was placed in, before Apply takes the new one.
Rect UiRect::ParentArea() const { return HasNewParent() ? ParentAreaNow() : _parentArea; }

Rect UiRect::ParentAreaNow() const {
  const UiRect* parent = ParentRect();
  return parent ? parent->LocalRect() : Rect();
}

Vec2 UiRect::AnchorSpan() const { return (AnchorMax() - AnchorMin()) * ParentArea().Size(); }

Vec2 UiRect::AnchorPoint() const {
  const Rect area = ParentArea();
  // With a parent area of -100..100, anchors 0.25 and 0.75 and pivot 0.5, this is -100 + 50 + 50 =
  // 0.
  return area.min + AnchorMin() * area.Size() + Pivot() * AnchorSpan();
}

}  // namespace Korrelo
