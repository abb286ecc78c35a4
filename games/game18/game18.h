#pragma once

#include "gameplay/drag_drop/drag_and_drop_base.h"
#include "gameplay/ending/final_popup.h"
#include "gameplay/hints/hint_manager.h"
#include "gameplay/shelf/common_shelf_controller.h"

// A picture puzzle: the pieces roll in on the shelf, and each goes to its outline.
namespace Korrelo::Lumeta {

class Game18DragAndDrop;

class Game18Controller : public Component {
 public:
  Ref<Game18DragAndDrop> _dragAndDropController;
  Ref<HintManager> _hintManager;
  // Piece i belongs to slot i.
  DraggableElements _draggableElements;
  std::vector<Ref<SceneObject>> _slots;
  Ref<FinalPopup> _finalPopUp;
  Ref<CommonShelfController> _commonShelfController;
  float _delayBeforeFinish = 2;
  float _delayBeforeIterationStart = 1;
  int _totalSteps = 0;

  void SetTouchEnabled(bool isBlocked);
  std::vector<Ref<SceneObject>> GetTopShelfItem() const;
  void StartHint() { _hintManager->ChooseToShowDragHint(GetTopShelfItem()); }
  void StopHint() { _hintManager->StopHint(); }
  void RemoveItemFromShelf(CommonDraggableElement& item);
  void CheckGameForComplete();

 private:
  void OnStart() override;
  Routine StartIteration();
  void SetupDraggableItems() { PairWithSlots(_draggableElements, _slots); }

  int _completedSteps = 0;
};

class Game18DragAndDrop : public CustomDragAndDropBase {
 public:
  Ref<Game18Controller> _game18Controller;
  // Of a filled outline, in seconds.
  float _fadeDuration = 0.3f;

 private:
  void CustomActionWhenPointerDown() override { _game18Controller->StopHint(); }
  void CustomActionWhenReturnToBackCompleted(Item&) override { _game18Controller->StartHint(); }
  void CustomActionWhenObjectPutInPlace(Item& item, SceneObject& slot) override;
};

}  // namespace Korrelo::Lumeta
