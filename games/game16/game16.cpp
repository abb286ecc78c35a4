/*
 * Runs the sorting game: the controller keeps the state, and the drag and drop component tells it
 * what the child does. At the start, the baskets are shuffled and the fruits pop up while touch is
 * blocked. Touching a fruit gives it the first free place of its kind, and landing uses that place
 * up and counts a step. When the steps equal the number of items, the game ends.
 */
#include "games/game16/game16.h"

#include "app/sound/common_audio_controller.h"
#include "gameplay/kit/chance.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void Game16Controller::RandomizePositions() {
  std::vector<Ref<SceneObject>> baskets;
  // The slot's parent is the basket, so its pictures and places move along with it.
  for (const auto& slot : _slots) baskets.emplace_back(slot->Parent());
  ShufflePositions(baskets);
}

void Game16Controller::OnStart() {
  totalSteps = static_cast<int>(_items.size());
  Run(StartIteration());
  _dragAndDropController->slots = _slots;
}

Routine Game16Controller::StartIteration() {
  BlockTouch(true);
  SetupItems();
  // With three kinds and a delay of 0.35, the last kind starts to pop up at 0.7 seconds, before
  // touch returns.
  co_await Seconds(1);
  BlockTouch(false);
  StartHint();
}

void Game16Controller::SetupItems() {
  CreateFruitDictionary();
  Run(ScaleDraggableObjects());
}

void Game16Controller::CreateFruitDictionary() {
  for (const auto& [kind, fruits] : _draggableFruits) {
    // The name is the key, so fruits of different kinds must not share one: the later kind would
    // replace the earlier.
    for (const auto& fruit : fruits) fruitDictionary[fruit->Object().Name()] = kind;
  }
}

Routine Game16Controller::ScaleDraggableObjects() {
  for (const DraggableFruitData& kind : _draggableFruits) {
    for (const auto& fruit : kind.items) ScaleItem(*fruit);
    co_await Seconds(_delaySpawnTime);
  }
}

void Game16Controller::ScaleItem(CommonDraggableElement& item) const {
  CommonAudioController::PlaySound(_spawnSound);
  item.ScaleToInitValue(0.5f, Ease::OutBack);
}

BasketType Game16Controller::GetBasketType(const std::string& name) const {
  const auto entry = fruitDictionary.find(name);
  if (entry != fruitDictionary.end()) return entry->second;
  Log::Warning("COULD NOT GET VALUE FROM DICTIONARY");
  return BasketType::Apple;
}

Game16Controller::Places& Game16Controller::PlacesOf(BasketType kind) {
  if (kind == BasketType::Pear) return _finalPearPositions;
  return kind == BasketType::Apple ? _finalApplePositions : _finalOrangePositions;
}

SceneObject* Game16Controller::GetFirstFromList(const Places& places) {
  return places.empty() ? nullptr : places.front().Get();
}

void Game16Controller::RemoveFirstFromList(Places& places) {
  if (!places.empty()) places.erase(places.begin());
}

void Game16Controller::BlockTouch(bool isBlocked) { _dragAndDropController->BlockTouch(isBlocked); }

void Game16Controller::CheckForGameComplete() {
  if (++completedSteps == totalSteps) Run(FinishGame());
}

void Game16DragAndDrop::CustomActionWhenPointerDown() {
  Game16Controller& game = *gam16Controller;
  if (SceneObject* place =
          game.GetFirstPositionFromList(game.GetBasketType(touchedObject->Name()))) {
    // The index counts within the place's parent and must have an entry in _fruitSortingOrders, as
    // at() throws otherwise.
    touchedDraggableElement->putInPlaceSortingLayer = game.GetSortingOrder(place->SiblingIndex());
    touchedDraggableElement->finalTransform = place;
  }
  game.StopHint();
}

void Game16DragAndDrop::CustomActionWhenObjectPutInPlace(Item& item, SceneObject&) {
  Game16Controller& game = *gam16Controller;
  // A placed fruit must not be picked up again, or it would use up a second place and count twice.
  item.SetTouchable(false);
  // Only now, not on touch, so that a fruit that goes back to the lawn leaves its place free.
  game.RemoveFirstPositionFromList(game.GetBasketType(item.Object().Name()));
  game.StartHint();
  game.CheckForGameComplete();
}

}  // namespace Korrelo::Lumeta
