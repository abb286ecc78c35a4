#pragma once

#include "gameplay/drag_drop/drag_and_drop_base.h"
#include "gameplay/hints/hint_manager.h"

namespace Korrelo::Lumeta {

// The smallest game on the drag-and-drop base: it keeps the hint armed, and logs its hooks.
class ExampleGame2DragAndDrop : public DragAndDropBase {
 public:
  std::vector<Ref<SceneObject>> items;
  Ref<HintManager> hintManager;

 protected:
  void StartDragDrop() override { hintManager->ChooseToShowDragHint(items); }
  void CustomActionWhenPointerDown() override;
  void CustomActionWhenPointerUp() override;
  void CustomActionWhenReturnToBackCompleted(Item& itemToReturn) override;
  void CustomActionWhenWrong(bool largeDistanceButSame) override;
  void CustomActionWhenObjectPutInPlace(Item& itemToPlace, SceneObject& slot) override;
};

}  // namespace Korrelo::Lumeta
