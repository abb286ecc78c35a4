/*
 * Fades all of a piece's shadows in together after one shared delay.
 */
#include "games/game21/shadow_enabler.h"

#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {

Routine ShadowEnabler::DelayTurnOnShadows(float delay) {
  co_await Seconds(delay);
  for (const auto& shadow : _shadows) Run(Tween::Fade(*shadow, 1, _shadowAppearDuration));
}

}  // namespace Korrelo::Lumeta
