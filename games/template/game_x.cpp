/*
 * Plays one round of the template game: the items are paired with their slots, grow in while touch
 * is blocked, and can then be dragged, with a hint to start. An item put in place starts the hint
 * anew and counts as a step, and the last step opens the final popup. The items and slots must be
 * filled in before OnStart.
 */
#include "games/template/game_x.h"

#include "app/sound/common_audio_controller.h"
#include "app/sound/sfx_controller.h"
#include "engine/input/input.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void GameXController::OnStart() {
  Run(StartIteration());
  _dragAndDropController->slots = slots;
}

Routine GameXController::StartIteration() {
  BlockTouch(true);
  PairWithSlots(items, slots);
  for (const auto& item : items) SpawnItem(*item);
  // Longer than the half second in which the items grow, so none is picked up at a partial size.
  co_await Seconds(1);
  BlockTouch(false);
  StartHint();
}

void GameXController::SpawnItem(CommonDraggableElement& item) const {
  CommonAudioController::PlaySound(_spawnSound);
  CommonAudioController::PlaySound(_spawnSound, 1);
  item.initScale = 1.5f;
  item.finalScaleValue = 0.5f;
  item.ScaleToInitValue(0.5f, Ease::OutBack);
}

void GameXController::BlockTouch(bool isBlocked) { _dragAndDropController->BlockTouch(isBlocked); }

void GameXController::CheckForGameComplete() {
  // Testing for the exact total opens the popup just once: with two steps, the first call counts
  // to 1 and returns, the second opens it, and a third would return again.
  if (++completedSteps != totalSteps) return;
  Log::Info("GAME FINISHED");
  _finalPopUp->StartPopup();
}

void GameXController::OnUpdate() {
  constexpr std::pair<char, SFXType> kSoundKeys[] = {{'Q', SFXType::Click},
                                                     {'W', SFXType::Correct},
                                                     {'E', SFXType::Grab},
                                                     {'R', SFXType::Wrong},
                                                     {'T', SFXType::Appear}};
  for (const auto& [letter, sound] : kSoundKeys) {
    if (Input::KeyPressed(Key{letter})) SFXController::PlaySFX(sound);
  }
}

void GameXDragAndDrop::CustomActionWhenObjectPutInPlace(Item&, SceneObject&) {
  gameXController->StartHint();
  gameXController->CheckForGameComplete();
}

}  // namespace Korrelo::Lumeta
