#include "games/game18/game18.h"

#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {

void Game18Controller::OnStart() {
  Run(StartIteration());
  _dragAndDropController->slots = _slots;
}

Routine Game18Controller::StartIteration() {
  _dragAndDropController->BlockTouch(true);
  SetupDraggableItems();
  Run(_commonShelfController->LoadRollInItems(_draggableElements, /*shuffleItems=*/true));
  co_await Seconds(_delayBeforeIterationStart);
  _dragAndDropController->BlockTouch(false);
  StartHint();
}

void Game18Controller::CheckGameForComplete() {
  if (++_completedSteps == _totalSteps) Run(_finalPopUp->FinishAfter(_delayBeforeFinish));
}

void Game18Controller::SetTouchEnabled(bool isBlocked) {
  _dragAndDropController->BlockTouch(isBlocked);
}

std::vector<Ref<SceneObject>> Game18Controller::GetTopShelfItem() const {
  return _commonShelfController->GetHeighestShelfItem();
}

void Game18Controller::RemoveItemFromShelf(CommonDraggableElement& item) {
  _commonShelfController->RemoveItemFromShelf(item);
}

void Game18DragAndDrop::CustomActionWhenObjectPutInPlace(Item& item, SceneObject& slot) {
  item.SetTouchable(false);
  _game18Controller->CheckGameForComplete();
  _game18Controller->RemoveItemFromShelf(item);
  Run(Tween::Fade(slot.Require<SpriteRenderer>(), 0, _fadeDuration));
  _game18Controller->StartHint();
}

}  // namespace Korrelo::Lumeta
