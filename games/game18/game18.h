#pragma once

#include "gameplay/ending/final_popup.h"
#include "gameplay/shelf_game/shelf_game.h"

// A picture puzzle: the pieces roll in on the shelf, and each goes to its outline.
namespace Korrelo::Lumeta {

class Game18Controller : public OneRoundShelfGame {
 public:
  Ref<FinalPopup> _finalPopUp;
  float _delayBeforeFinish = 2;
  int _totalSteps = 0;

  void CheckGameForComplete();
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
