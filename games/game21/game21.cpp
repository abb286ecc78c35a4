/*
 * Plays its rounds one after another on one shared set of slots, rolling in each round's own
 * pieces. Each placement is reported to the controller, and the one that completes a round starts
 * the next or, after the last, the delayed finish.
 */
#include "games/game21/game21.h"

#include "app/screen/screen_utils.h"
#include "app/shuffle/shuffle.h"
#include "games/game21/shadow_enabler.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kLongPhoneSpacing = 0.5f;
constexpr float kRollInWait = 1;
constexpr float kShadowDelay = 0.5f;

}  // namespace

void Game21Controller::OnCreate() {
  if (ScreenUtils::IsLongPhone()) _commonShelfController->SetMinSpacing(kLongPhoneSpacing);
}

void Game21Controller::OnStart() {
  ShuffleIterations();
  SetupDraggableSlots();
  Run(StartGameIteration());
  _dragAndDropController->slots = _slots;
}

void Game21Controller::ShuffleIterations() {
  if (_shuffleIterations) ListExtension::Shuffle(_iterations);
}

void Game21Controller::SetupDraggableSlots() {
  // All rounds are paired up front with the same slots: piece 0 of each belongs to slot 0.
  // Shuffling changes the order of the rounds, not these pairs.
  for (const Iterations& round : _iterations) PairWithSlots(round.GetDraggableElements(), _slots);
}

Routine Game21Controller::StartGameIteration() {
  return RollIn(CurrentItems(), /*shuffleItems=*/false, kRollInWait);
}

void Game21Controller::CheckForIterationComplete() {
  Log::Info("CheckForComplete");
  if (!CountStep()) return;
  Log::Info("Iteration Complete");
  Run(HasRoundsLeft() ? StartGameIteration() : FinishGame(_waitBeforeFinish));
}

const DraggableElements& Game21Controller::CurrentItems() const {
  return _iterations.at(_iterationCount).GetDraggableElements();
}

void Game21DragAndDrop::CustomActionWhenObjectPutInPlace(Item& item, SceneObject&) {
  item.SetTouchable(false);
  item.Object().Require<ShadowEnabler>().TurnShadows(kShadowDelay);
  // The piece leaves the shelf before the step is counted, because the last step of a round sets
  // off the next roll-in.
  _game21Controller->RemoveFromShelf(item);
  _game21Controller->StartHint();
  _game21Controller->CheckForIterationComplete();
}

}  // namespace Korrelo::Lumeta
