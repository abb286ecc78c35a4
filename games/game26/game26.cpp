#include "games/game26/game26.h"

#include "app/shuffle/shuffle.h"

namespace Korrelo::Lumeta {

void Game26Controller::OnStart() {
  SetupSlots();
  if (_shuffleIterations) ListExtension::Shuffle(_iterations);
  Run(StartIteration(_startGameIterationDelay));
  _dragAndDropController->slots = _slots;
}

void Game26Controller::SetupSlots() {
  for (const Iteration& iteration : _iterations) {
    PairWithSlots(iteration.GetIterationDraggableElements(), _slots, FinalPose::Own);
  }
}

Routine Game26Controller::StartIteration(float delay) {
  _dragAndDropController->BlockTouch(true);
  co_await Seconds(delay);
  LoadShelfItems();
  _dragAndDropController->BlockTouch(false);
  StartHint();
}

void Game26Controller::CheckForIterationComplete() {
  if (++_completedSteps != std::ssize(CurrentItems())) return;

  StopHint();
  ++_iterationCount;
  _completedSteps = 0;
  Run(IsOver() ? _finalPopUpCanvas->FinishAfter(_delayBeforeFinalCanvas)
               : StartIteration(_startGameIterationDelay));
}

void Game26Controller::StartHint() {
  if (!IsOver()) _hintManager->ChooseToShowDragHint(CurrentItems());
}

void Game26Controller::SetTouchEnabled(bool isBlocked) {
  _dragAndDropController->BlockTouch(isBlocked);
}

void Game26Controller::LoadShelfItems() {
  Run(_commonShelfController->LoadRollInItems(CurrentItems(), /*shuffleItems=*/false));
}

void Game26Controller::RemoveFromShelf(CommonDraggableElement& item) {
  _commonShelfController->RemoveItemFromShelf(item);
}

const DraggableElements& Game26Controller::CurrentItems() const {
  return _iterations.at(_iterationCount).GetIterationDraggableElements();
}

void Game26DragAndDrop::CustomActionWhenObjectPutInPlace(Item& item, SceneObject&) {
  item.SetTouchable(false);
  _game26Controller->RemoveFromShelf(item);
  _game26Controller->StartHint();
  _game26Controller->CheckForIterationComplete();
}

}  // namespace Korrelo::Lumeta
