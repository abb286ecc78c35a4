#pragma once

#include "gameplay/ending/final_popup.h"
#include "gameplay/shelf_game/shelf_game.h"

// The tree house: animals and things roll in on the shelf, and each goes to its silhouette.
namespace Korrelo::Lumeta {

class Game25Controller : public OneRoundShelfGame {
 public:
  Ref<FinalPopup> _finalPopUpCanvas;
  // The hint takes any of the shelf's top `_randomizeWhenAtLeast` items, while it has so many.
  bool _isRandomized = false;
  int _totalDragDropActions = 0;
  int _randomizeWhenAtLeast = 0;
  float _waitBeforeFinish = 2;

  std::vector<Ref<SceneObject>> GetTopShelfItem() const override;
  void StartHint() override;
  void CheckForGameComplete();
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
