#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace KRUtils::KRToolkitGameplay {

// Makes a sprite's colour pulse, to draw the eye.
class PulseAnimationManager : public Korrelo::Component {
 public:
  // These two take effect at the next change of colour.
  void SetPeriod(float period) { _pulsePeriod = period; }
  void SetColors(Korrelo::Color baseColor, Korrelo::Color pulseColor);

  void StartPulsating();
  // The colour stays where it is.
  void StopPulsating();
  void ReturnBaseColor();
  // Settles on `_endColor`.
  void FinishWithPulseColor();

  float _pulsePeriod = 1;  // Seconds there and back.
  // The object's own when left empty.
  Korrelo::Ref<Korrelo::SpriteRenderer> _rend;
  Korrelo::Color _baseColor;
  Korrelo::Color _pulseColor;
  Korrelo::Color _endColor;
  bool _startOnAwake = false;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Korrelo::SpriteRenderer& Renderer();
  Korrelo::Tween TurnTo(Korrelo::Color color);
};

}  // namespace KRUtils::KRToolkitGameplay

namespace Korrelo::Lumeta {
using ::KRUtils::KRToolkitGameplay::PulseAnimationManager;
}
