/*
 * Builds tweens from a pair of callbacks, one reading the rectangle's present value and one
 * writing through its setter, so that every step goes through UiRect's own placement code.
 */
#include "engine/ui/ui_tween.h"

namespace Korrelo::UiTween {

Tween Move(UiRect& rect, Vec2 to, float seconds) {
  return Tween::Value(
      rect.Object(), [rect = Ref(rect)] { return rect->AnchoredPosition(); },
      [rect = Ref(rect)](Vec2 position) { rect->SetAnchoredPosition(position); }, to, seconds);
}

Tween MoveX(UiRect& rect, float to, float seconds) {
  // SetAnchoredX reads the present y at every step, so a MoveY on the same rectangle can run
  // alongside.
  return Tween::Value(
      rect.Object(), [rect = Ref(rect)] { return rect->AnchoredPosition().x; },
      [rect = Ref(rect)](float x) { rect->SetAnchoredX(x); }, to, seconds);
}

Tween MoveY(UiRect& rect, float to, float seconds) {
  return Tween::Value(
      rect.Object(), [rect = Ref(rect)] { return rect->AnchoredPosition().y; },
      [rect = Ref(rect)](float y) { rect->SetAnchoredY(y); }, to, seconds);
}

Tween Resize(UiRect& rect, Vec2 to, float seconds) {
  // SetSize subtracts the anchor span anew at each step, so `to` is the full size even for a
  // stretched rectangle.
  return Tween::Value(
      rect.Object(), [rect = Ref(rect)] { return rect->Size(); },
      [rect = Ref(rect)](Vec2 size) { rect->SetSize(size); }, to, seconds);
}

}  // namespace Korrelo::UiTween
