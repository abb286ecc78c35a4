#pragma once

#include "gameplay/drag_drop/drag_and_drop_base.h"
#include "gameplay/ending/final_popup.h"
#include "gameplay/hints/hint_manager.h"
#include "gameplay/shelf/common_shelf_controller.h"

// The tree house: animals and things roll in on the shelf, and each goes to its silhouette.
namespace Korrelo::Lumeta {

class Game25DragAndDrop;

class Game25Controller : public Component {
 public:
  Ref<Game25DragAndDrop> _dragAndDropController;
  Ref<HintManager> _hintManager;
  // Item i belongs to slot i.
  DraggableElements _draggableElements;
  std::vector<Ref<SceneObject>> _slots;
  Ref<CommonShelfController> _commonShelfController;
  Ref<FinalPopup> _finalPopUpCanvas;
  // The hint takes any of the shelf's top `_randomizeWhenAtLeast` items, while it has so many.
  bool _isRandomized = false;
  int _totalDragDropActions = 0;
  int _randomizeWhenAtLeast = 0;
  float _waitBeforeFinish = 2;
  float _delayBeforeIterationStart = 1;

  void SetTouchEnabled(bool isBlocked);
  // The one item to hint at; none when the shelf is empty.
  std::vector<Ref<SceneObject>> GetTopShelfItem() const;
  void StartHint();
  void StopHint() { _hintManager->StopHint(); }
  void RemoveItemFromShelf(CommonDraggableElement& item);
  void CheckForGameComplete();

 private:
  void OnStart() override;
  Routine StartIteration(float delay);

  int _completedSteps = 0;
};

class Game25DragAndDrop : public CustomDragAndDropBase {
 public:
  Ref<Game25Controller> _game25Controller;
  // Of a filled silhouette, in seconds.
  float _fadeDuration = 0.4f;

 private:
  void CustomActionWhenPointerDown() override { _game25Controller->StopHint(); }
  void CustomActionWhenReturnToBackCompleted(Item&) override { _game25Controller->StartHint(); }
  void CustomActionWhenObjectPutInPlace(Item& item, SceneObject& slot) override;
};

}  // namespace Korrelo::Lumeta
