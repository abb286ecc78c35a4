/*
 * Counts placed items until the total is reached, then runs the ending. A placed item leaves the
 * shelf and its silhouette fades out before it is deactivated.
 */
#include "games/game25/game25.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {

void Game25Controller::StartHint() {
  if (_completedSteps != _totalDragDropActions) OneRoundShelfGame::StartHint();
}

std::vector<Ref<SceneObject>> Game25Controller::GetTopShelfItem() const {
  const DraggableElements& items = _commonShelfController->GetShelfChildList();
  // With a threshold of 3, five items give index 0, 1 or 2; two items leave the choice to the base
  // class.
  if (_isRandomized && _randomizeWhenAtLeast > 0 && std::ssize(items) >= _randomizeWhenAtLeast) {
    return {items[Random::Index(_randomizeWhenAtLeast)]->Object()};
  }
  return OneRoundShelfGame::GetTopShelfItem();
}

void Game25Controller::CheckForGameComplete() {
  if (++_completedSteps != _totalDragDropActions) return;
  Run(_finalPopUpCanvas->FinishAfter(_waitBeforeFinish));
}

void Game25DragAndDrop::CustomActionWhenObjectPutInPlace(Item& item, SceneObject& slot) {
  item.SetTouchable(false);
  // Counted first, because StartHint() below compares the new count with the total.
  _game25Controller->CheckForGameComplete();
  _game25Controller->RemoveItemFromShelf(item);
  Run(Tween::Fade(slot.Require<SpriteRenderer>(), 0, _fadeDuration).OnComplete([slot = Ref(slot)] {
    slot->SetActive(false);
  }));
  _game25Controller->StartHint();
}

}  // namespace Korrelo::Lumeta
