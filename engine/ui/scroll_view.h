#pragma once

#include <optional>

#include "engine/input/handlers.h"
#include "engine/ui/ui_rect.h"

namespace Korrelo {

// Lets the finger and the wheel move its content behind a viewport.
class ScrollView : public UiComponent, public DragHandler, public ScrollHandler {
 public:
  Ref<UiRect> content;
  // Its own rectangle when not set. Content that is smaller lies in it as its pivot says.
  Ref<UiRect> viewport;
  bool horizontal = false;
  bool vertical = true;
  // Content can be pulled past its ends, and springs back.
  bool elastic = true;
  // The share of its speed that flung content still has after a second; 0 for no gliding.
  float glide = 0.135f;
  // Canvas units to a notch.
  float wheelStep = 90;

  UiRect& Viewport() const { return viewport ? *viewport : GetRect(); }

  // (0, 0) shows the content's bottom left, (1, 1) its top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  // Canvas units a second.
  Vec2 Velocity() const { return _velocity; }
  void StopMovement() { _velocity = {0, 0}; }

  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

 protected:
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  bool Scrolls(Axis axis) const { return axis == kAxisX ? horizontal : vertical; }
  // The anchored positions between which the content covers the viewport.
  Rect Travel() const;
  Vec2 ToContentSpace(Vec2 screenPoint) const;
  void Coast(float seconds);

  std::optional<int> _finger;
  // Where the content would be if the finger were at the origin.
  Vec2 _grip{0, 0};
  Vec2 _lastPosition{0, 0};
  Vec2 _velocity{0, 0};
};

}  // namespace Korrelo
