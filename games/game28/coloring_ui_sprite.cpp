/*
 * Tints the sprites of an area, to blink as a hint or to take the final colour, and makes the tap
 * hint set off that blink.
 */
#include "games/game28/coloring_ui_sprite.h"

#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {

void ColoringUISprite::ShowBlinkingHint() {
  for (const auto& sprite : _spriteRenderers) {
    // One blink to _color and back, 1 second at the default duration. The sprites blink together,
    // since nothing here waits.
    Run(Sequence()
            .Append(Tween::Tint(*sprite, _color, _totalBlinkingInDuration))
            .Append(Tween::Tint(*sprite, _blackWhiteColor, _totalBlinkingInDuration)));
  }
}

void ColoringUISprite::ColorSprite() {
  for (const auto& sprite : _spriteRenderers) {
    // A blink still running would go on to tint the sprite back to _blackWhiteColor.
    KillTweens(*sprite);
    Run(Tween::Tint(*sprite, _finalColor, _coloringDuration));
  }
}

void CustomHintManager::ChooseToShowTapHint(const Ref<SceneObject>& object) {
  _objectToTap = object;
  HintManager::ChooseToShowTapHint(object);
}

void CustomHintManager::ShowTapHint() {
  if (_objectToTap) {
    toTap = _objectToTap->Position();
    if (auto* area = _objectToTap->Get<ColoringUISprite>()) area->ShowBlinkingHint();
  }
  HintManager::ShowTapHint();
}

}  // namespace Korrelo::Lumeta
