#pragma once

#include "gameplay/drag_drop/drag_and_drop_base.h"
#include "gameplay/ending/final_popup.h"
#include "gameplay/hints/hint_manager.h"
#include "gameplay/shelf/common_shelf_controller.h"

// Patterned chairs: every round brings things that match them.
namespace Korrelo::Lumeta {

class Game26DragAndDrop;

class Game26Controller : public Component {
 public:
  struct Iteration {
    // Item i belongs to slot i. There may be fewer items than slots.
    DraggableElements _iterationDraggableElements;

    const DraggableElements& GetIterationDraggableElements() const {
      return _iterationDraggableElements;
    }
  };

  Ref<Game26DragAndDrop> _dragAndDropController;
  Ref<HintManager> _hintManager;
  Ref<CommonShelfController> _commonShelfController;
  std::vector<Iteration> _iterations;
  std::vector<Ref<SceneObject>> _slots;
  Ref<FinalPopup> _finalPopUpCanvas;
  float _delayBeforeFinalCanvas = 2.5f;
  float _startGameIterationDelay = 0.6f;
  bool _shuffleIterations = false;

  void SetTouchEnabled(bool isBlocked);
  // Does nothing after the last round.
  void StartHint();
  void StopHint() { _hintManager->StopHint(); }
  void LoadShelfItems();
  void RemoveFromShelf(CommonDraggableElement& item);
  void CheckForIterationComplete();

 private:
  void OnStart() override;
  void SetupSlots();
  Routine StartIteration(float delay);
  bool IsOver() const { return _iterationCount >= std::ssize(_iterations); }
  const DraggableElements& CurrentItems() const;

  int _iterationCount = 0;
  int _completedSteps = 0;
};

class Game26DragAndDrop : public CustomDragAndDropBase {
 public:
  Ref<Game26Controller> _game26Controller;

 private:
  void CustomActionWhenPointerDown() override { _game26Controller->StopHint(); }
  void CustomActionWhenReturnToBackCompleted(Item&) override { _game26Controller->StartHint(); }
  void CustomActionWhenObjectPutInPlace(Item& item, SceneObject& slot) override;
};

}  // namespace Korrelo::Lumeta
