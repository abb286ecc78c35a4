/*
 * Hands items to the shelf under blocked touches, then frees touch and starts the hint after a
 * delay. CountStep closes a round, stopping its hint and resetting the count.
 */
#include "gameplay/shelf_game/shelf_game.h"

namespace Korrelo::Lumeta {

Routine ShelfGame::RollIn(DraggableElements items, bool shuffleItems, float delay) {
  _dragAndDropController->BlockTouch(true);
  // Not awaited, so the delay runs alongside the rolling in instead of after it.
  Run(_commonShelfController->LoadRollInItems(std::move(items), shuffleItems));
  co_await Seconds(delay);
  _dragAndDropController->BlockTouch(false);
  StartHint();
}

void OneRoundShelfGame::OnStart() {
  SetupDraggableItems();
  Run(RollIn(_draggableElements, /*shuffleItems=*/true, _delayBeforeIterationStart));
  _dragAndDropController->slots = _slots;
}

std::vector<Ref<SceneObject>> OneRoundShelfGame::GetTopShelfItem() const {
  return _commonShelfController->GetHeighestShelfItem();
}

void OneRoundShelfGame::RemoveItemFromShelf(CommonDraggableElement& item) {
  _commonShelfController->RemoveItemFromShelf(item);
}

void RoundsShelfGame::StartHint() {
  if (HasRoundsLeft()) _hintManager->ChooseToShowDragHint(CurrentItems());
}

void RoundsShelfGame::RemoveFromShelf(CommonDraggableElement& item) {
  _commonShelfController->RemoveItemFromShelf(item);
}

bool RoundsShelfGame::CountStep() {
  // The size is compared before the round advances, since CurrentItems changes with it. Of 3
  // items, the third returns true.
  if (++_completedSteps != std::ssize(CurrentItems())) return false;
  StopHint();
  ++_iterationCount;
  _completedSteps = 0;
  return true;
}

}  // namespace Korrelo::Lumeta
