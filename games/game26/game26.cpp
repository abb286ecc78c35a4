/*
 * Plays the game in rounds. Items are paired with the slots once at the start; after that each
 * round waits, loads its items, and ends when the step count says so, which leads to the next
 * round or to the ending.
 */
#include "games/game26/game26.h"

#include "app/shuffle/shuffle.h"

namespace Korrelo::Lumeta {

void Game26Controller::OnStart() {
  SetupSlots();
  // This reorders whole rounds. Pairs are made inside a round, so they hold in whatever order the
  // rounds come.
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
  // Touch stays blocked through the delay, until loading of the new items has been started.
  _dragAndDropController->BlockTouch(true);
  co_await Seconds(delay);
  LoadShelfItems();
  _dragAndDropController->BlockTouch(false);
  StartHint();
}

void Game26Controller::CheckForIterationComplete() {
  if (!CountStep()) return;
  Run(HasRoundsLeft() ? StartIteration(_startGameIterationDelay)
                      : _finalPopUpCanvas->FinishAfter(_delayBeforeFinalCanvas));
}

void Game26Controller::LoadShelfItems() {
  Run(_commonShelfController->LoadRollInItems(CurrentItems(), /*shuffleItems=*/false));
}

const DraggableElements& Game26Controller::CurrentItems() const {
  return _iterations.at(_iterationCount).GetIterationDraggableElements();
}

void Game26DragAndDrop::CustomActionWhenObjectPutInPlace(Item& item, SceneObject&) {
  item.SetTouchable(false);
  _game26Controller->RemoveFromShelf(item);
  _game26Controller->StartHint();
  // Comes last, since it may start the next round or the ending.
  _game26Controller->CheckForIterationComplete();
}

}  // namespace Korrelo::Lumeta
