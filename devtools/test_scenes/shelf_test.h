#pragma once

#include "gameplay/drag_drop/drag_and_drop_base.h"
#include "gameplay/shelf/common_shelf_controller.h"

namespace Korrelo::Lumeta {

enum class ShelftTestCase {
  TestRollInWithoutShuffling = 0,
  TestRollInWithShuffling = 1,
  TestScaleInWithoutShuffling = 2,
  TestScaleInWithShuffling = 3,
};

// Fills the shelf as its test case says. Then Q and W roll in the first and the second pair of
// items, and E and R scale them in.
class ShelfTestGameController : public Component {
 public:
  void RemoveItemFromShelf(CommonDraggableElement& item) {
    shelfController->RemoveItemFromShelf(item);
  }

  // At least four, each with its final transform.
  DraggableElements items;
  Ref<CommonShelfController> shelfController;
  ShelftTestCase _shelfTestCase = ShelftTestCase::TestRollInWithoutShuffling;

 protected:
  void OnStart() override { Run(SetUpItems()); }
  void OnUpdate() override;

 private:
  Routine SetUpItems();
  Routine RunTestCase();
  DraggableElements PairFrom(int first) const { return {items.at(first), items.at(first + 1)}; }
};

class ShelfTestDragAndDrop : public DragAndDropBase {
 public:
  Ref<ShelfTestGameController> shelfTestGameController;

 protected:
  void CustomActionWhenObjectPutInPlace(Item& itemToPlace, SceneObject&) override {
    shelfTestGameController->RemoveItemFromShelf(itemToPlace);
  }
};

// Has no behaviour.
class ItemsOrderSystem : public Component {};

}  // namespace Korrelo::Lumeta
