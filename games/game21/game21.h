#pragma once

#include "gameplay/ending/final_popup.h"
#include "gameplay/shelf_game/shelf_game.h"

// A stacking board: every round brings one more piece for each of its places.
namespace Korrelo::Lumeta {

class Game21Controller : public RoundsShelfGame {
 public:
  // One round.
  struct Iterations {
    // Piece i belongs to slot i, and there is one for each slot.
    DraggableElements _draggableElements;

    const DraggableElements& GetDraggableElements() const { return _draggableElements; }
  };

  std::vector<Iterations> _iterations;
  float _waitBeforeFinish = 2;
  Ref<FinalPopup> _finalPopUp;

  void CheckForIterationComplete();

 private:
  void OnCreate() override;
  void OnStart() override;
  int RoundCount() const override { return static_cast<int>(_iterations.size()); }
  const DraggableElements& CurrentItems() const override;

  void ShuffleIterations();
  void SetupDraggableSlots();
  Routine StartGameIteration();
  Routine FinishGame(float delay) { return _finalPopUp->FinishAfter(delay); }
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
