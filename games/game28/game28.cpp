/*
 * Runs the game as a chain of wishes. NewIteration picks an item from the shelf, opens its area
 * for drops, shows the bubble and starts the pulse. A correct drop comes back through
 * CheckForComplete, which tidies up and starts either the next wish or the ending. Touch is
 * blocked from that drop until the next wish is ready. The item's sibling index ties it to its
 * drop area, bubble picture and pieces.
 */
#include "games/game28/game28.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "gameplay/shelf/screen_ratio.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kDelayBeforeFirstWish = 1;
constexpr float kDelayBetweenWishes = 2;
constexpr float kDelayBeforeLeaving = 1;
constexpr std::size_t kItemsToWishFrom = 3;

}  // namespace

void RendPair::StartPulsating() const {
  for (const auto& piece : rendObjects) piece->StartPulsating();
}

void RendPair::StopPulsating() const {
  for (const auto& piece : rendObjects) piece->StopPulsating();
}

void RendPair::FinishWithPulseColor() const {
  for (const auto& piece : rendObjects) piece->FinishWithPulseColor();
}

void Game28Controller::OnStart() {
  BlockTouch(true);
  Run(StartGame());
}

Routine Game28Controller::StartGame() {
  _korreloTapButton->PointerDown = [korrelo = _korreloController] { korrelo->PlayTapAnimation(); };
  // Not awaited, so the second before the first wish passes while the items roll in.
  Run(_shelf->LoadRollInItems(_items, /*shuffleItems=*/true));
  SetupSceneItems();
  co_await Seconds(kDelayBeforeFirstWish);
  Run(NewIteration());
}

void Game28Controller::SetupSceneItems() {
  for (const auto& item : _items) {
    item->actionWhenPlaced = [self = Ref(*this), item] {
      // ColorSlot reads currentPulsatingIndex, which the next wish overwrites 2 seconds after the
      // drop. The shrinking, 0.5 seconds by default, has to be over by then, or the wrong area is
      // coloured.
      item->Scale(0, self->itemsScaleOutDuration, [self] { self->ColorSlot(); });
    };
  }
  PlaceSceneItems();
}

void Game28Controller::PlaceSceneItems() {
  _placedForRatio = Hundredths(ScreenRatio());
  // Taken once, before the bubble is first moved, so a window that goes from narrow to wide gets
  // the scene's own position back.
  if (!_sceneBubblePosition) _sceneBubblePosition = _korreloController->_bubble->LocalPosition();
  // Has to come before GetScenePositions, which may move the bubble again for a narrow screen.
  _korreloController->SetupBubbleLocalPosition(*_sceneBubblePosition);
  const Vec2 positions = GetScenePositions();
  SceneObject& korrelo = _korreloController->Object();
  korrelo.SetPosition({positions.x, korrelo.Position().y});
  _drawing->SetPosition({positions.y, _drawing->Position().y});
}

void Game28Controller::OnUpdate() {
  if (_placedForRatio != 0 && Hundredths(ScreenRatio()) != _placedForRatio) PlaceSceneItems();
}

Vec2 Game28Controller::GetScenePositions() {
  // Both sides are compared in whole hundredths, so a 4:3 screen is sure to meet its own limit.
  // 16:9 takes the first pair, 3:2 the second and 5:4 the last.
  const int ratio = Hundredths(ScreenRatio());
  if (ratio >= Hundredths(1.55f)) return {-6.452f, 0.45f};
  if (ratio >= Hundredths(4.0f / 3)) return {-5.51f, 0.29f};
  _korreloController->SetupBubbleLocalPosition({0.02f, 6.14f});
  return {-4.877f, -0.25f};
}

Routine Game28Controller::NewIteration() {
  // The first wish has had its delay in StartGame.
  if (completedItems > 0) co_await Seconds(kDelayBetweenWishes);
  BlockTouch(false);
  _currentItem = GetRandomItem();
  // The index comes from the scene tree, so shuffling the shelf does not disturb it, but moving an
  // item among its siblings would.
  const int index = _currentItem->Object().SiblingIndex();
  _currentItem->slotObjects = _gameDragAndDrop->slots = _dropAreas.at(index).dropArea;
  _korreloController->ShowNewBubble(_bubbleSprites.at(index));
  StartSlotPulsating(index);
  StartHint();
}

CommonDraggableElement& Game28Controller::GetRandomItem() const {
  const DraggableElements& items = _shelf->GetShelfChildList();
  // With five items left the index is 0 to 2, with two it is 0 or 1. The shelf must not be empty,
  // so totalItems may not exceed the number of items.
  return *items.at(Random::Index(std::min(kItemsToWishFrom, items.size())));
}

void Game28Controller::StartSlotPulsating(int index) {
  isPulsating = true;
  currentPulsatingIndex = index;
  Log::Info("CURRENT PULSE INDEX IS {}", index);
  _rendPairs.at(index).StartPulsating();
}

void Game28Controller::StopSlotPulsating() {
  // Clearing the flag in the same step makes a second call do nothing. The index is kept, as
  // ColorSlot still needs it.
  if (std::exchange(isPulsating, false)) _rendPairs.at(currentPulsatingIndex).StopPulsating();
}

void Game28Controller::CheckForComplete(CommonDraggableElement& item) {
  ++completedItems;
  StopHint();
  // Takes the granted paint out of the list that the next wish is drawn from.
  _shelf->RemoveItemFromShelf(item);
  _korreloController->PlayRightAnimation();
  _korreloController->HideBubble();
  BlockTouch(true);
  StopSlotPulsating();
  Run(completedItems == totalItems ? FinishGame() : NewIteration());
}

void Game28Controller::ColorSlot() {
  Log::Info("COLORING SLOT");
  _rendPairs.at(currentPulsatingIndex).FinishWithPulseColor();
}

Routine Game28Controller::FinishGame() {
  co_await Seconds(kDelayBeforeLeaving);
  co_await Run(HideSceneItems());
  _finalPopup->StartPopup();
}

Routine Game28Controller::HideSceneItems() {
  // The move and the shelf's leaving run side by side, and the single wait below covers both.
  Run(Tween::MoveY(_korreloController->Object(), _korreloHideYPosition, _hideDuration));
  _shelf->Leave(_hideDuration);
  co_await Seconds(_hideDuration);
}

void Game28Controller::StartHint() {
  // There is no item before the first wish, and so no hint.
  if (_currentItem) _hintManager->ChooseToShowDragHint(DraggableElements{_currentItem});
}

void Game28Controller::BlockTouch(bool isBlocked) { _gameDragAndDrop->BlockTouch(isBlocked); }

void Game28DragAndDrop::CustomActionWhenObjectPutInPlace(Item& item, SceneObject&) {
  item.SetTouchable(false);
  _gameController->CheckForComplete(item);
}

}  // namespace Korrelo::Lumeta
