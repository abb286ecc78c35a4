#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/placement.h"

namespace Korrelo {

// The rectangle of an object on a canvas. The pivot is the object's position, so moving, turning
// and scaling the object work as anywhere else. Children follow a change of size at once; layout
// groups follow in the frame's layout step.
class UiRect : public Component {
 public:
  Placement GetPlacement() const;
  void SetPlacement(const Placement& placement);

  Vec2 AnchorMin() const { return _placement.anchorMin; }
  Vec2 AnchorMax() const { return _placement.anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _placement.pivot; }
  void SetPivot(Vec2 pivot);

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

  Vec2 SizeDelta() const { return _placement.sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetLength(kAxisX, width); }
  void SetHeight(float height) { SetLength(kAxisY, height); }

  // Of the bottom left corner from the lower anchor, and of the top right from the upper one.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsets(Vec2 min, Vec2 max);

  // In the object's own space: the pivot is the origin.
  Rect LocalRect() const;
  // From that space to pixels from the screen's bottom left, whatever the kind of canvas.
  Affine ToScreen() const;
  Rect ScreenBox() const { return ToScreen().Apply(LocalRect()); }

  // Null when the parent has none.
  UiRect* ParentRect() const;

  // For layouts. What they set does not count as the size that the rectangle was given.
  Vec2 GivenSize() const { return _givenSize; }
  void FitLength(Axis axis, float length);
  // `start` is measured from the parent's left or top edge.
  void FitSpan(Axis axis, float start, float length);

  // Raised in the layout step: when it is first active, and after that whenever its size changed.
  Event<> resized;

 protected:
  void OnAttach() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class LayoutQueue;

  void SetLength(Axis axis, float length);
  void NoteGivenLength(Axis axis);
  void Apply(const Placement& placement);
  void FollowParent() { Apply(GetPlacement()); }
  bool HasNewParent() const { return _parent.Get() != Object().Parent(); }
  Rect ParentArea() const;
  Rect ParentAreaNow() const;
  Vec2 AnchorSpan() const;
  Vec2 AnchorPoint() const;

  Placement _placement;
  Vec2 _givenSize{0, 0};

  // The parent and its rectangle when the object was last placed, and where that put it. A local
  // position other than this one means that someone has moved the object since.
  Ref<SceneObject> _parent;
  Rect _parentArea;
  Vec2 _placedAt{0, 0};

  Rect _announcedArea;
  Vec2 _reportedSize{-1, -1};
  bool _layoutIsStale = false;
};

// A component that lives in a rectangle.
class UiComponent : public Component {
 public:
  UiRect& GetRect() const { return *_rect; }

 protected:
  // A subclass that overrides it calls this first.
  void OnAttach() override { _rect = Object().GetOrAdd<UiRect>(); }

 private:
  Ref<UiRect> _rect;
};

}  // namespace Korrelo
