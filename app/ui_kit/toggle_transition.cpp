/*
 * Moves a switch from one state to the other over Duration. Toggle only starts the change;
 * OnUpdate draws each frame of it through the three helpers, and SetState puts everything at its
 * final place. During the change isOn still holds the state being left.
 */
#include "app/ui_kit/toggle_transition.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "platform/base/log.h"

namespace Drubel::UI::iOS {

using namespace Korrelo;

float ToggleTransition::Smooth(float t) {
  return Evaluate(Ease::InOutSine, std::clamp(t, 0.0f, 1.0f));
}

void ToggleTransition::OnCreate() {
  if (!BackgroundColor || !BackgroundScale || !CircleMovement || !ToggleComponent) {
    Log::Warning("[IOSToggleTransition] {0} is missing components", Object().Name());
  }
}

void ToggleTransition::SetState(bool on) {
  BackgroundColor->SetColor(ColorWhen(on));
  BackgroundScale->Object().SetScale(on ? 0.0f : 1.0f);
  CircleMovement->SetAnchoredPosition(PositionWhen(on));
  inTransition = false;
  timeElapsed = 0;
  isOn = on;
  ToggleComponent->interactable = true;
}

void ToggleTransition::Toggle() {
  if (std::exchange(inTransition, true)) return;
  ToggleComponent->interactable = false;
}

void ToggleTransition::OnUpdate() {
  if (!inTransition) return;
  timeElapsed += Time::Delta();
  // Ending here sets the exact end look, and also keeps a Duration of 0 away from the division
  // below.
  if (timeElapsed >= Duration) return SetState(!isOn);

  const float t = timeElapsed / Duration;
  MoveCircle(t);
  ColorBackground(t);
  ScaleBackground(t);
  ToggleComponent->interactable = false;
}

void ToggleTransition::MoveCircle(float t) {
  CircleMovement->SetAnchoredPosition(
      Lerp(PositionWhen(isOn), PositionWhen(!isOn), animationCurveXPosition(t)));
}

void ToggleTransition::ColorBackground(float t) {
  BackgroundColor->SetColor(Lerp(ColorWhen(isOn), ColorWhen(!isOn), std::clamp(t, 0.0f, 1.0f)));
}

void ToggleTransition::ScaleBackground(float t) {
  const float share = animationBackgroundScale(t);
  // Going on, the plate shrinks at double speed: a share of 0.25 leaves it at half size and 0.5 at
  // nothing. Going off, it grows along the whole curve.
  BackgroundScale->Object().SetScale(isOn ? share : 1 - std::min(2 * share, 1.0f));
}

}  // namespace Drubel::UI::iOS
