/*
 * Scales objects by short tweens in answer to the pointer. PlayButton moves between two fixed
 * scales and learns from the event whether the pointer is pressed. RestoreScaler remembers the
 * press itself in isScable, so entering or leaving without one changes nothing, and it returns to
 * originalScale, which therefore has to match the object's resting scale.
 */
#include "app/widgets/swelling.h"

#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kSwelling = 1.1f;
constexpr float kSwellSeconds = 0.1f;

}  // namespace

void PlayButton::OnPointerDown(const PointerEvent& event) {
  // This override replaces the button's own handler, so that has to be called explicitly.
  Button::OnPointerDown(event);
  ScaleTo(maxScale);
}

void PlayButton::OnPointerUp(const PointerEvent& event) {
  Button::OnPointerUp(event);
  ScaleTo(minScale);
}

void PlayButton::OnPointerEnter(const PointerEvent& event) {
  // A finger that slides back on while pressed swells the button again; mere hovering doesn't.
  if (event.pressed) ScaleTo(maxScale);
}

void PlayButton::OnPointerExit(const PointerEvent&) { ScaleTo(minScale); }

void PlayButton::ScaleTo(float scale) { Run(Tween::Scale(Object(), scale, expandDuration)); }

void RestoreScaler::OnPointerDown(const PointerEvent&) {
  isScable = true;
  Swell();
}

void RestoreScaler::OnPointerUp(const PointerEvent&) {
  isScable = false;
  Restore();
}

void RestoreScaler::OnPointerEnter(const PointerEvent&) {
  if (isScable) Swell();
}

void RestoreScaler::OnPointerExit(const PointerEvent&) {
  if (isScable) Restore();
}

void RestoreScaler::Swell() {
  Run(Tween::Scale(Object(), Object().Scale() * kSwelling, kSwellSeconds));
}

void RestoreScaler::Restore() { Run(Tween::Scale(Object(), originalScale, kSwellSeconds)); }

}  // namespace Korrelo::Lumeta
