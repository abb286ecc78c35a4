/*
 * Turns each placed piece into one finished step; the last step starts the pop-up after its delay.
 */
#include "games/game18/game18.h"

#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {

void Game18Controller::CheckGameForComplete() {
  // Equality starts the ending once: of six steps, only the sixth matches.
  if (++_completedSteps == _totalSteps) Run(_finalPopUp->FinishAfter(_delayBeforeFinish));
}

void Game18DragAndDrop::CustomActionWhenObjectPutInPlace(Item& item, SceneObject& slot) {
  item.SetTouchable(false);
  _game18Controller->CheckGameForComplete();
  _game18Controller->RemoveItemFromShelf(item);
  Run(Tween::Fade(slot.Require<SpriteRenderer>(), 0, _fadeDuration));
  _game18Controller->StartHint();
}

}  // namespace Korrelo::Lumeta
