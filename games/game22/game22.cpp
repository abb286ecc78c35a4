/*
 * Plays rounds in which one to three animals appear and the child drags them the plate with the
 * matching number of pieces. StartGameIteration switches the animals on first, because SetupItems
 * keeps just the active slots and their number decides which plate is right. A correct drop blocks
 * touch and starts a chain of delayed routines, in which the animals eat and shrink and the next
 * round or the ending begins.
 */
#include "games/game22/game22.h"

#include <algorithm>

#include "app/shuffle/shuffle.h"
#include "engine/tween/tween.h"
#include "games/game22/custom_draggable_element.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

const Game22Controller::Iteration& Game22Controller::Current() const {
  return _iterations.at(std::min(_iterationCount, _iterations.size() - 1));
}

void Game22Controller::SetTouchEnabled(bool isBlocked) {
  _dragAndDropController->BlockTouch(isBlocked);
}

void Game22Controller::StartGame() {
  if (_shuffleIterations) ShuffleIterations();
  Run(StartGameIteration());
}

void Game22Controller::ShuffleIterations() { ListExtension::Shuffle(_iterations); }

Routine Game22Controller::StartGameIteration() {
  _dragAndDropController->BlockTouch(true);
  ScaleRandomizedAnimals();
  SetShelfElements();
  SetupItems();
  co_await Seconds(1);
  StartHint();
}

void Game22Controller::ScaleRandomizedAnimals() {
  const int count = GetRandomNumberOfAnimals();
  LogAnimalsCount(count);
  AssignPositionsToAnimals(count);
  EnableAnimals(count);
  ScaleActiveAnimals(/*isScaleDown=*/false);
}

// Yields 1, 2 or 3, with 4 excluded: a round has three animals, so at(3) in EnableAnimals would
// throw.
int Game22Controller::GetRandomNumberOfAnimals() { return Random::Range(1, 4); }

void Game22Controller::LogAnimalsCount(int count) { Log::Info("randomNumberOfAnimals: {}", count); }

void Game22Controller::AssignPositionsToAnimals(int count) {
  if (count > 2) return;
  const std::vector<Vec2>& positions = count == 1 ? _singlePosition : _twoPositions;
  for (int i = 0; i < count; ++i) {
    CurrentAnimals().at(i)->Object().SetLocalPosition(positions.at(i));
  }
}

void Game22Controller::EnableAnimals(int count) {
  for (int i = 0; i < count; ++i) {
    SceneObject& animal = CurrentAnimals().at(i)->Object();
    animal.SetActive(true);
    // Child 0 is the animal's slot. Left inactive, it would be dropped by SetupItems, and a plate
    // with too few pieces would match.
    animal.Child(0).SetActive(true);
  }
}

void Game22Controller::ScaleActiveAnimals(bool isScaleDown) {
  if (!isScaleDown) PlayIdleAnimationOnAnimals();
  for (const auto& manager : CurrentAnimals()) {
    SceneObject& animal = manager->Object();
    if (!animal.IsActive()) continue;
    if (isScaleDown) {
      // Switched off after the shrinking, not before, or the animal would vanish at once. The
      // lambda holds a reference, so the object must outlive the tween.
      Run(Tween::Scale(animal, 0, _animalsScaleDuration).OnComplete([&animal] {
        animal.SetActive(false);
      }));
    } else {
      _customSoundManager->PlayAppearSound();
      Run(Tween::Scale(animal, 1, _animalsScaleDuration));
    }
  }
}

void Game22Controller::SetShelfElements() {
  // This callback ends the block set at the start of the round; the one-second wait in
  // StartGameIteration does not.
  Run(_customHorizontalShelf->ShowShelf(Current().GetDraggableElements(), 0.1f,
                                        [this] { _dragAndDropController->BlockTouch(false); }));
}

void Game22Controller::SetupItems() {
  // A copy, so that the erasing below leaves the round's own list whole.
  slots = Current().GetSlots();
  std::erase_if(slots, [](const auto& slot) { return !slot->IsActive(); });
  _dragAndDropController->UpdateSlotList(slots);
  for (const auto& plate : Current().GetDraggableElements()) {
    // With two animals, plate 2 gets both slots, plates 1 and 3 get none here, and all three get
    // _topPosition as their finalTransform.
    if (FeedsAll(*plate)) plate->slotObjects = slots;
    if (slots.size() > 1) plate->finalTransform = _topPosition;
  }
}

bool Game22Controller::FeedsAll(const CommonDraggableElement& plate) const {
  const auto& food = plate.Object().Require<CustomDraggableElement>();
  // Reads the filtered slots, so the answer holds for this round only after SetupItems has run.
  return food.GetDraggableElementID() == std::ssize(slots);
}

DraggableElements Game22Controller::ChooseDraggableElement() const {
  for (const auto& plate : Current().GetDraggableElements()) {
    if (FeedsAll(*plate)) return {plate};
  }
  return {};
}

void Game22Controller::PlayIdleAnimationOnAnimals() {
  for (const auto& animal : CurrentAnimals()) animal->PlayIdleAnimation();
}

void Game22Controller::PlayEatingAnimationOnAnimals() {
  _customSoundManager->PlayEatSound();
  for (const auto& animal : CurrentAnimals()) animal->PlayEatingAnimation();
}

void Game22Controller::PlayWrongAnimationOnAnimals(float delay) {
  for (const auto& animal : CurrentAnimals()) animal->PlayWrongAnimation(delay);
}

void Game22Controller::PlayFunAnimationOnAnimals() {
  for (const auto& animal : CurrentAnimals()) animal->PlayFunAnimation();
}

void Game22Controller::CheckForGameIterationComplete() {
  _dragAndDropController->BlockTouch(true);
  PlayEatingAnimationOnAnimals();
  Run(DelayCheckIteration(0.75f));
}

Routine Game22Controller::DelayCheckIteration(float delay) {
  co_await Seconds(delay);
  Run(_customHorizontalShelf->HideWhenSettled());
  ++_completedSteps;
  const float meal = CurrentAnimals().front()->GetEatingClipDuration();
  // Neither routine is awaited, so both waits count from here. With a meal of 2 s and a scale time
  // of 0.4 s, shrinking starts at 2 s and the next round at 2.4 s.
  Run(DelayScaleDown(meal));
  Run(DelayStartIteration(meal + _animalsScaleDuration));
}

Routine Game22Controller::DelayScaleDown(float delay) {
  co_await Seconds(delay);
  ScaleActiveAnimals(/*isScaleDown=*/true);
  // Must come before DelayStartIteration advances _iterationCount, since a listener may ask
  // IsLastIteration.
  GuestsLeaving.Raise();
}

Routine Game22Controller::DelayStartIteration(float delay) {
  co_await Seconds(delay);
  if (_completedSteps != 1) co_return;
  StopHint();
  _completedSteps = 0;
  // With four rounds, counts 1 to 3 start another and 4 ends the game.
  if (++_iterationCount < _iterations.size()) {
    Run(StartGameIteration());
  } else {
    Run(FinishGame(_delayBeforeFinalCanvas));
  }
}

void Game22DragAndDrop::SetLayer(int layer, Item& element) {
  const auto* food = element.Object().Get<CustomDraggableElement>();
  if (!food) return;
  for (const auto& piece : food->DraggableElementChildren()) piece->SetOrder(layer);
}

Routine Game22DragAndDrop::SetLayer(int layer, Ref<Item> element, float delay) {
  co_await Seconds(delay);
  SetLayer(layer, *element);
}

void Game22DragAndDrop::CustomActionWhenPointerDown() {
  _lastTouchedDraggableElement = touchedDraggableElement;
  // The plate comes forward now, and would cover its food until the finger moved.
  SetLayer(kHeldFood, *_lastTouchedDraggableElement);
  _game22Controller->StopHint();
}

void Game22DragAndDrop::CustomActionWhenWrong(bool) {
  SetLayer(kWrongFood, *_lastTouchedDraggableElement);
  // The Ref is passed by value, so touching another plate within the 0.2 s does not change whose
  // food drops to kReturningFood.
  Run(SetLayer(kReturningFood, _lastTouchedDraggableElement, 0.2f));
  _game22Controller->PlayWrongAnimationOnAnimals(0);
}

// By now the child may be holding another plate, so this is not always the one last touched.
void Game22DragAndDrop::CustomActionWhenReturnToBackCompleted(Item& item) {
  SetLayer(kRestingFood, item);
  _game22Controller->StartHint();
}

void Game22DragAndDrop::CustomActionWhenObjectPutInPlace(Item& item, SceneObject&) {
  item.SetTouchable(false);
  _game22Controller->CheckForGameIterationComplete();
  item.Object().Require<CustomDraggableElement>().MoveChildElements(item.slotObjects);
}

}  // namespace Korrelo::Lumeta
