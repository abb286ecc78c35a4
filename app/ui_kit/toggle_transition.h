#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Drubel::UI::iOS {

// Animates a toggle as a switch: the circle slides, the track changes colour, and a plate on the
// track shrinks away. The scene calls Toggle whenever the toggle's value changes.
class ToggleTransition : public Korrelo::Component {
 public:
  // From the share of the time that has passed to the share of the way.
  using Curve = std::function<float(float)>;

  Korrelo::Ref<Korrelo::Toggle> ToggleComponent;
  Korrelo::Ref<Korrelo::Image> BackgroundColor;
  Korrelo::Ref<Korrelo::UiRect> BackgroundScale;
  Korrelo::Ref<Korrelo::UiRect> CircleMovement;
  Korrelo::Color ColorBackgroundOff;
  Korrelo::Color ColorBackgroundOn;
  float Duration = 0.3f;
  Korrelo::Vec2 OffPosition{31, -5};
  Korrelo::Vec2 OnPosition{71, -5};
  Curve animationCurveXPosition = Smooth;
  Curve animationBackgroundScale = Smooth;

  void SetState(bool on);
  void Toggle();
  void MoveCircle(float t);
  void ColorBackground(float t);
  void ScaleBackground(float t);

 protected:
  void OnCreate() override;
  void OnStart() override { SetState(ToggleComponent->IsOn()); }
  void OnUpdate() override;

 private:
  static float Smooth(float t);

  Korrelo::Vec2 PositionWhen(bool on) const { return on ? OnPosition : OffPosition; }
  Korrelo::Color ColorWhen(bool on) const { return on ? ColorBackgroundOn : ColorBackgroundOff; }

  bool isOn = false;
  bool inTransition = false;
  float timeElapsed = 0;
};

}  // namespace Drubel::UI::iOS
