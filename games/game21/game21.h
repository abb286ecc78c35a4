#pragma once

#include "gameplay/drag_drop/drag_and_drop_base.h"
#include "gameplay/ending/final_popup.h"
#include "gameplay/hints/hint_manager.h"
#include "gameplay/shelf/common_shelf_controller.h"

// A stacking board: every round brings one more piece for each of its places.
namespace Korrelo::Lumeta {

class Game21DragAndDrop;

class Game21Controller : public Component {
 public:
  // One round.
  struct Iterations {
    // Piece i belongs to slot i, and there is one for each slot.
    DraggableElements _draggableElements;

    const DraggableElements& GetDraggableElements() const { return _draggableElements; }
  };

  Ref<Game21DragAndDrop> _dragAndDropController;
  Ref<HintManager> _hintManager;
  std::vector<Iterations> _iterations;
  std::vector<Ref<SceneObject>> _slots;
  float _waitBeforeFinish = 2;
  bool _shuffleIterations = false;
  Ref<CommonShelfController> _commonShelfController;
  Ref<FinalPopup> _finalPopUp;

  void SetTouchEnabled(bool isBlocked);
  // Does nothing after the last round.
  void StartHint();
  void StopHint() { _hintManager->StopHint(); }
  void RemoveFromShelf(CommonDraggableElement& item);
  void CheckForIterationComplete();

 private:
  void OnCreate() override;
  void OnStart() override;
  void ShuffleIterations();
  void SetupDraggableSlots();
  Routine StartGameIteration();
  Routine FinishGame(float delay) { return _finalPopUp->FinishAfter(delay); }
  bool HasIterationsLeft() const { return _iterationCount < std::ssize(_iterations); }
  const DraggableElements& CurrentItems() const;

  int _iterationCount = 0;
  int _completedSteps = 0;
};

class Game21DragAndDrop : public CustomDragAndDropBase {
 public:
  Ref<Game21Controller> _game21Controller;

 private:
  void CustomActionWhenPointerDown() override { _game21Controller->StopHint(); }
  void CustomActionWhenReturnToBackCompleted(Item&) override { _game21Controller->StartHint(); }
  void CustomActionWhenObjectPutInPlace(Item& item, SceneObject& slot) override;
};

}  // namespace Korrelo::Lumeta
