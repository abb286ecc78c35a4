/*
 * Pulses a sprite's colour with an endless tint tween. Starting, returning and finishing each kill
 * the renderer's running tweens first, so that two never compete for its colour.
 */
#include "app/widgets/pulse_animation_manager.h"

namespace KRUtils::KRToolkitGameplay {

using namespace Korrelo;

void PulseAnimationManager::OnCreate() {
  if (_startOnAwake) StartPulsating();
}

void PulseAnimationManager::OnStart() { Renderer().SetColor(_baseColor); }

void PulseAnimationManager::SetColors(Color baseColor, Color pulseColor) {
  _baseColor = baseColor;
  _pulseColor = pulseColor;
}

void PulseAnimationManager::StartPulsating() {
  StopPulsating();
  Run(TurnTo(_pulseColor).Eased(Ease::Linear).Looped(kForever, Loop::Yoyo));
}

void PulseAnimationManager::StopPulsating() { KillTweens(Renderer()); }

void PulseAnimationManager::ReturnBaseColor() {
  StopPulsating();
  Run(TurnTo(_baseColor));
}

void PulseAnimationManager::FinishWithPulseColor() {
  StopPulsating();
  Run(TurnTo(_endColor));
}

SpriteRenderer& PulseAnimationManager::Renderer() {
  // Looked up at first use, so an assigned renderer is kept and no method depends on OnCreate
  // having run.
  if (!_rend) _rend = Object().Require<SpriteRenderer>();
  return *_rend;
}

Tween PulseAnimationManager::TurnTo(Color color) {
  // One tween covers half a period: with a period of 1, the pulse takes 0.5 seconds out and 0.5
  // back.
  return Tween::Tint(Renderer(), color, _pulsePeriod / 2);
}

}  // namespace KRUtils::KRToolkitGameplay
