#pragma once

#include <map>
#include <string>

#include "gameplay/drag_drop/drag_and_drop_base.h"
#include "gameplay/ending/final_popup.h"
#include "gameplay/hints/hint_manager.h"

// Fruit lies about the garden, and each kind goes into its own basket.
namespace Korrelo::Lumeta {

class Game16DragAndDrop;

enum class BasketType { Orange, Pear, Apple };

struct DraggableFruitData {
  BasketType basketType = BasketType::Orange;
  DraggableElements items;
};

class Game16Controller : public Component {
 public:
  using Places = std::vector<Ref<SceneObject>>;

  // In the order in which the kinds pop up. The fruits' objects have names of their own.
  std::vector<DraggableFruitData> _draggableFruits;
  // Of a placed fruit, by the sibling index of its place.
  std::vector<int> _fruitSortingOrders;
  AudioClip _spawnSound;
  Ref<Game16DragAndDrop> _dragAndDropController;
  Ref<HintManager> _hintManager;
  DraggableElements _items;
  // Each is a child of its basket.
  std::vector<Ref<SceneObject>> _slots;
  Ref<FinalPopup> _finalPopUp;
  // The free places in each basket.
  Places _finalOrangePositions;
  Places _finalPearPositions;
  Places _finalApplePositions;
  float _delayBeforeEnd = 1.5f;
  // Between two kinds.
  float _delaySpawnTime = 0.35f;

  // A name that is not known counts as an apple's.
  BasketType GetBasketType(const std::string& name) const;
  Places& PlacesOf(BasketType kind);
  // Null when the basket is full.
  SceneObject* GetFirstPositionFromList(BasketType kind) {
    return GetFirstFromList(PlacesOf(kind));
  }
  void RemoveFirstPositionFromList(BasketType kind) { RemoveFirstFromList(PlacesOf(kind)); }
  int GetSortingOrder(int index) const { return _fruitSortingOrders.at(index); }

  void BlockTouch(bool isBlocked);
  void StartHint() { _hintManager->ChooseToShowDragHint(_items); }
  void StopHint() { _hintManager->StopHint(); }
  void CheckForGameComplete();

 private:
  void OnCreate() override { RandomizePositions(); }
  void OnStart() override;

  void RandomizePositions();
  Routine StartIteration();
  void SetupItems();
  void CreateFruitDictionary();
  Routine ScaleDraggableObjects();
  void ScaleItem(CommonDraggableElement& item) const;
  Routine FinishGame() { return _finalPopUp->FinishAfter(_delayBeforeEnd); }
  static SceneObject* GetFirstFromList(const Places& places);
  static void RemoveFirstFromList(Places& places);

  int completedSteps = 0;
  int totalSteps = 2;
  std::map<std::string, BasketType> fruitDictionary;
};

class Game16DragAndDrop : public CustomDragAndDropBase {
 public:
  Ref<Game16Controller> gam16Controller;

 private:
  void CustomActionWhenPointerDown() override;
  void CustomActionWhenReturnToBackCompleted(Item&) override { gam16Controller->StartHint(); }
  void CustomActionWhenObjectPutInPlace(Item& item, SceneObject& slot) override;
};

}  // namespace Korrelo::Lumeta
