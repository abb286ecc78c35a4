#pragma once

#include "gameplay/drag_drop/drag_and_drop_base.h"
#include "gameplay/ending/final_popup.h"
#include "gameplay/hints/hint_manager.h"
#include "gameplay/shelf/common_shelf_controller.h"
#include "games/game17/track_manager.h"

// Three beds are sown, watered and harvested, each with the things that bear its crop's badge.
namespace Korrelo::Lumeta {

class Game17DragAndDrop;

class Game17Controller : public Component {
 public:
  struct IterationObject {
    DraggableElements items;
  };

  // Item k of every iteration goes to drop area k, which is a child of track k.
  std::vector<Ref<SceneObject>> _dropAreas;
  // Seeds, watering, harvest.
  std::vector<IterationObject> _iterations;
  // The local heights that are dealt out among the tracks.
  std::vector<float> _tracksYPos;
  std::vector<Ref<Game17TrackManager>> _tracks;
  Ref<Game17DragAndDrop> _gameDragAndDrop;
  Ref<CommonShelfController> _shelf;
  Ref<FinalPopup> _finalPopUp;
  Ref<HintManager> _hintManager;
  int totalIterationItems = 3;
  int totalIterations = 3;

  void CheckForComplete(CommonDraggableElement& item);
  // Does nothing after the last iteration.
  void StartHint();
  void StopHint() { _hintManager->StopHint(); }
  void BlockTouch(bool isBlocked);

 private:
  void OnStart() override { Run(StartGame()); }
  // A window can change its shape in the middle of a game, and the beds must stay within reach.
  void OnUpdate() override;

  Routine StartGame();
  void SetupItems();
  void ShuffleTracksPosition();
  void SetupCollidersBasedOnScreen();
  Routine StartNewIteration();
  Routine FinishGame();

  struct Placement {
    Vec2 position;
    Vec2 scale;
  };
  // Where the scene put the drop areas, for the widest screens.
  std::vector<Placement> _scenePlacements;
  // In hundredths; 0 until the first layout.
  int _laidOutForRatio = 0;

  int currentIterationIndex = 0;
  int completedIterationItems = 0;
  int completedIterations = 0;
};

class Game17DragAndDrop : public CustomDragAndDropBase {
 public:
  Ref<Game17Controller> _gameController;

 private:
  void CustomActionWhenPointerDown() override { _gameController->StopHint(); }
  void CustomActionWhenReturnToBackCompleted(Item&) override { _gameController->StartHint(); }
  void CustomActionWhenObjectPutInPlace(Item& item, SceneObject& slot) override;
};

}  // namespace Korrelo::Lumeta
