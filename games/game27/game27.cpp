/*
 * Runs the bears' bath as a chain of iterations. A drop flies the item's sprites to a bear, the
 * slot enabler attaches the item and calls CheckForComplete(), and the last item of an iteration
 * starts the bears' action. The next shelf, or the ending, is timed from the length of that
 * action. Sponges and towels have longer transitions, to the jump and to the dance.
 */
#include "games/game27/game27.h"

#include "gameplay/drag_drop/multiple_items_holder.h"
#include "games/game27/animation_slot_enabler.h"

namespace Korrelo::Lumeta {
namespace {

// In seconds.
constexpr float kShelfDelay = 0.1f;
// Shared by the item's flight and its removal from the shelf, so both take equally long.
constexpr float kPlacingDuration = 0.5f;
// These two are timed to the animations "sponge" and "towel" of bather.json.
constexpr float kHatsFlyOffAfter = 2.833f;
constexpr float kDanceBeginsAfter = 4.7f;

}  // namespace

void MoveSlots::MoveSlotsByY() {
  for (const auto& slot : _slots) slot->SetLocalPosition({slot->LocalPosition().x, _yPosition});
}

void Game27Controller::OnStart() {
  PlayFoamAnimations();
  Run(StartGameIteration(_startGameIterationDelay));
}

Routine Game27Controller::StartGameIteration(float delay) {
  SetTouchEnabled(/*isBlocked=*/true);
  co_await Seconds(delay);
  // Touch comes back when the shelf calls back, whereas the hint below is requested without
  // waiting for that.
  Run(_horizontalShelf->ShowShelf(CurrentItems(), kShelfDelay,
                                  [this] { SetTouchEnabled(/*isBlocked=*/false); }));
  StartHint();
}

void Game27Controller::CheckForComplete() {
  // The order of the tests matters: with no iterations left, CurrentItems() would throw. With four
  // items, the first three calls bring the count to 1, 2 and 3 and return; the fourth goes on.
  if (!HasIterationsLeft() || ++_completedSteps != std::ssize(CurrentItems())) return;

  PlaySounds();
  if (_iterationCount < Game27::kSponges) {
    PlayAnimalAnimations();
  } else {
    Run(_iterationCount == Game27::kSponges ? TransitionToJump() : TransitionToFinal());
  }
  _horizontalShelf->HideShelf();
  StopHint();

  // Read before the count moves on, or it would be the length of the next action. With an action
  // of 3 seconds and a start delay of 0.5, the next iteration begins its shelf after 3.5.
  const float playTime = GetActionDuration(_iterationCount);
  _completedSteps = 0;
  ++_iterationCount;
  Run(HasIterationsLeft() ? StartGameIteration(playTime + _startGameIterationDelay)
                          : FinishGame(playTime + _delayBeforeFinalCanvas));
}

// Hats and towels are absent here because their sounds are started elsewhere: by the slot enabler
// for each hat, and by TransitionToFinal() for the towels.
void Game27Controller::PlaySounds() {
  if (_iterationCount == Game27::kDucks) {
    _audioController->PlayDuckSound();
    PlayIdleDuckAnimations(_delayDuckIdleAnimation);
  } else if (_iterationCount == Game27::kSponges) {
    _audioController->PlayShowerSound();
    PlayBubbleAnimations();
  }
}

Routine Game27Controller::TransitionToJump() {
  PlayAnimalAnimations();
  // Runs beside the wait below, so the hats go at their own time within the shower action.
  Run(DisableSlot("hat", kHatsFlyOffAfter));
  co_await Seconds(GetActionDuration(Game27::kSponges));
  // A bear's own wait ends in this same frame, perhaps later, and a busy bear would stay seated.
  for (const auto& bear : _animalAnimations) bear->SetStatusToAnimation(false);
  PlayJumpAnimation();
  // The drop slots are moved to the new height once the bears have been told to jump.
  moveSlots->MoveSlotsByY();
}

Routine Game27Controller::TransitionToFinal() {
  _audioController->PlayTowelSound();
  PlayAnimalAnimations();
  co_await Seconds(kDanceBeginsAfter);
  PlayFunAnimation();
}

// Not a coroutine itself: the colliders go off at the moment of the call, and just the popup waits
// for the delay.
Routine Game27Controller::FinishGame(float delay) {
  TurnOffColliders();
  return _finalPopUp->FinishAfter(delay);
}

void Game27Controller::PlayAnimalAnimations() {
  for (const auto& bear : _animalAnimations) bear->PlayActionAnimation(_iterationCount);
}

void Game27Controller::PlayFoamAnimations() {
  for (const auto& bear : _animalAnimations) bear->PlayFoamAnimation(0, /*loop=*/true);
}

void Game27Controller::PlayIdleDuckAnimations(float delay) {
  for (const auto& bear : _animalAnimations) bear->PlayDuckAnimation(delay, /*loop=*/true);
}

void Game27Controller::PlayBubbleAnimations() {
  for (const auto& bear : _animalAnimations) bear->PlayBubbleAnimation();
}

void Game27Controller::PlayJumpAnimation() {
  for (const auto& bear : _animalAnimations) bear->PlayJumpAnimation(0);
}

void Game27Controller::PlayFunAnimation() {
  for (const auto& bear : _animalAnimations) bear->PlayFunAnimation();
}

Routine Game27Controller::DisableSlot(std::string slotName, float delay) {
  co_await Seconds(delay);
  // Clears the slot on all bears at once, whichever of them got its item last.
  for (const auto& bear : _animalAnimations) bear->GetSkeletonAnimation().ClearAttachment(slotName);
}

void Game27Controller::TurnOffColliders() {
  for (const auto& collider : _bearColliders) collider->SetEnabled(false);
}

// The first bear's clip sets the timing for all of them, so the bears' clips for an iteration
// should be equally long. There must be at least one bear.
float Game27Controller::GetActionDuration(int iteration) const {
  return _animalAnimations.at(0)->GetActionDuration(iteration);
}

// The argument is the blocked state: true stops dragging, false allows it.
void Game27Controller::SetTouchEnabled(bool isBlocked) {
  _dragAndDropController->BlockTouch(isBlocked);
}

void Game27Controller::StartHint() {
  // A placed item asks for a hint even when the iterations are used up, and CurrentItems() would
  // then throw.
  if (HasIterationsLeft()) _hintManager->ChooseToShowDragHint(CurrentItems());
}

void Game27Controller::RemoveElementFromShelf(CommonDraggableElement& element) {
  _horizontalShelf->RemoveFromShelf(element, kPlacingDuration);
}

const DraggableElements& Game27Controller::CurrentItems() const {
  return _iterations.at(_iterationCount).GetDraggableElements();
}

void Game27DragAndDrop::CustomActionWhenPointerDown() {
  // Kept because CustomActionWhenWrong() is not given the item, yet has to find the slot under it.
  _lastTouchedDraggableElement = touchedDraggableElement;
  _game27Controller->StopHint();
}

void Game27DragAndDrop::CustomActionWhenObjectPutInPlace(Item& item, SceneObject& slot) {
  // Every sprite of the item reports its arrival; the bear takes the item once.
  const auto flying = std::make_shared<std::size_t>(item.multipleItemsHolder->rendObjects.size());
  // Copies of this callback share one counter. For an item of three sprites it goes 2, 1, 0, and
  // the third arrival does the work.
  const auto onArrival = [flying, &item, bear = Ref(slot.Require<AnimalAnimationController>())] {
    if (--*flying > 0) return;
    // From here the item's own delays run, and its step is counted at the end of them.
    item.Object().Require<AnimationSlotEnabler>().EnableSlot();
    bear->PlayRightAnimation(0);
    item.SetTouchable(false);
  };
  item.multipleItemsHolder->PlaceItems(onArrival, kPlacingDuration, Ease::Linear);
  _game27Controller->RemoveElementFromShelf(item);
  item.Object().SetParent(nullptr);
  _game27Controller->StartHint();
}

void Game27DragAndDrop::CustomActionWhenWrong(bool) {
  // The bear that judged the drop.
  if (SceneObject* slot =
          FindTouchedSlot(_game27Controller->Slots(), *_lastTouchedDraggableElement)) {
    // A drop that touches no slot gets no reaction from a bear.
    slot->Require<AnimalAnimationController>().PlayWrongAnimation(0);
  }
}

}  // namespace Korrelo::Lumeta
