/*
 * Plays the leaving sound and starts an eased slide of the component's object along x, lasting
 * 0.75 seconds.
 */
#include "games/game23/move_game_element.h"

#include "app/sound/common_audio_controller.h"
#include "engine/tween/tween.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void MoveGameElement::MoveOut() {
  Log::Info("Moving");
  CommonAudioController::PlaySound(_moveOutSound);
  Run(Tween::MoveX(Object(), _xValueToMoveOutOfScreen, s_defaultDuration).Eased(_moveEaseOut));
}

}  // namespace Korrelo::Lumeta
