/*
 * Declares a shelf game whose rounds share one set of slots, and its drag handler. The handler
 * stops the hint when an item is picked up, restarts it when the item returns, and passes a placed
 * item on to be counted.
 */
#pragma once

#include "gameplay/ending/final_popup.h"
#include "gameplay/shelf_game/shelf_game.h"

// Patterned chairs: every round brings things that match them.
namespace Korrelo::Lumeta {

class Game26Controller : public RoundsShelfGame {
 public:
  struct Iteration {
    // Item i belongs to slot i. There may be fewer items than slots.
    DraggableElements _iterationDraggableElements;

    const DraggableElements& GetIterationDraggableElements() const {
      return _iterationDraggableElements;
    }
  };

  // Played from front to back. The length of this list is the number of rounds.
  std::vector<Iteration> _iterations;
  Ref<FinalPopup> _finalPopUpCanvas;
  float _delayBeforeFinalCanvas = 2.5f;
  // Waited before the first round too, not just between rounds.
  float _startGameIterationDelay = 0.6f;

  void LoadShelfItems();
  void CheckForIterationComplete();

 private:
  void OnStart() override;
  int RoundCount() const override { return static_cast<int>(_iterations.size()); }
  // The lookup is bounds-checked, so it throws once the rounds are used up.
  const DraggableElements& CurrentItems() const override;

  void SetupSlots();
  Routine StartIteration(float delay);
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
