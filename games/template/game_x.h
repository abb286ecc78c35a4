#pragma once

#include "gameplay/drag_drop/drag_and_drop_base.h"
#include "gameplay/ending/final_popup.h"
#include "gameplay/hints/hint_manager.h"

// The shortest game there can be, to copy from: two items, each with its slot.
namespace Korrelo::Lumeta {

class GameXDragAndDrop;

class GameXController : public Component {
 public:
  AudioClip _spawnSound;
  Ref<GameXDragAndDrop> _dragAndDropController;
  Ref<HintManager> _hintManager;
  int totalSteps = 2;
  // Item i belongs to slot i.
  DraggableElements items;
  std::vector<Ref<SceneObject>> slots;
  Ref<FinalPopup> _finalPopUp;

  void BlockTouch(bool isBlocked);
  void StartHint() { _hintManager->ChooseToShowDragHint(items); }
  void StopHint() { _hintManager->StopHint(); }
  void CheckForGameComplete();

 private:
  void OnStart() override;
  // The keys Q, W, E, R and T try out the typical sounds.
  void OnUpdate() override;
  Routine StartIteration();
  void SpawnItem(CommonDraggableElement& item) const;

  int completedSteps = 0;
};

class GameXDragAndDrop : public DragAndDropBase {
 public:
  Ref<GameXController> gameXController;

 private:
  void CustomActionWhenPointerDown() override { gameXController->StopHint(); }
  void CustomActionWhenReturnToBackCompleted(Item&) override { gameXController->StartHint(); }
  void CustomActionWhenObjectPutInPlace(Item& item, SceneObject& slot) override;
};

// A mark for a game's own rules to go by.
class DraggableController : public Component {
 public:
  bool CanBeDragged = false;
};

}  // namespace Korrelo::Lumeta
