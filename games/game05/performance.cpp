/*
 * Plays the show once and then the curtain, or loops the show when there is no curtain.
 */
#include "games/game05/performance.h"

#include "app/sound/sfx_controller.h"

namespace Korrelo::Lumeta::Game05 {

Routine Performance::Perform() {
  SFXController::PlaySFX(sound);
  picture->Play("show", /*loop=*/!curtain);
  if (!curtain) co_return;
  co_await Seconds(picture->Duration("show"));

  SFXController::PlaySFX("curtain");
  curtain->Play("close");
  co_await Seconds(curtain->Duration("close"));
  curtain->Play("open");
  // Hidden only now, while the closed curtain still covers it.
  Object().SetActive(false);
}

}  // namespace Korrelo::Lumeta::Game05
