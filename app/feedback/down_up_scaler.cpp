/*
 * Tweens to fixed scales rather than relative ones, so quick repeated presses do not add up.
 */
#include "app/feedback/down_up_scaler.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace Korrelo::Lumeta {

void DownUpScaler::OnCreate() {
  _button = Object().Require<Button>();
  if (_useOriginalScale) _originScale = Object().Scale();
}

void DownUpScaler::OnPointerDown(const PointerEvent&) {
  // Only the press is checked, so a button disabled while held still springs back.
  if (!_button->interactable) return;
  Run(Tween::Scale(Object(), _originScale * _scale, _time).Eased(Ease::OutSine));
}

void DownUpScaler::Relax() { Run(Tween::Scale(Object(), _originScale, _time).Eased(Ease::InSine)); }

}  // namespace Korrelo::Lumeta
