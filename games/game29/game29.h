#pragma once

#include <array>

#include "gameplay/drag_drop/drag_and_drop_base.h"
#include "gameplay/ending/final_popup.h"
#include "gameplay/hints/hint_manager.h"
#include "gameplay/shelf/common_shelf_controller.h"
#include "games/game29/pyramid_manager.h"

// Two ring pyramids, each of which takes only its next ring.
namespace Korrelo::Lumeta {

class Game29DragAndDrop;

class Game29Controller : public Component {
 public:
  struct PyramidData {
    Ref<Game29PyramidManager> pyramidMager;
    // Bottom to top.
    DraggableElements items;
    Ref<SceneObject> _dropArea;
    int requiredItemIndex = 0;

    void SetupItems();
    // From now on the drop area accepts that ring.
    void SetRequiredItem(int index);
    void UpdateRequiredItem() { SetRequiredItem(++requiredItemIndex); }
    // Null when the pyramid is complete.
    CommonDraggableElement* GetCurrentRequiredItem() const;
  };

  // The first takes the rings whose names begin with "round".
  std::array<PyramidData, 2> _pyramidDatas;
  Ref<Game29DragAndDrop> _game29DragAndDrop;
  Ref<CommonShelfController> _shelf;
  Ref<FinalPopup> _finalPopUp;
  Ref<HintManager> _hintManager;
  float _itemsFadeDuration = 0.2f;
  int totalItemsToComplete = 8;

  // Where the first and the second pyramid stand on this screen.
  static Vec2 SetupItemsXPosition();
  // The two lower rings of both pyramids, mixed, and then the upper ones, mixed.
  DraggableElements CreateItemOrder() const;
  static DraggableElements CreateListOfItems(DraggableElements items, bool shuffle);

  void BlockTouch(bool isBlocked);
  void StartHint();
  void StopHint() { _hintManager->StopHint(); }
  void CheckForComplete(CommonDraggableElement& item);

 private:
  void OnStart() override { Run(StartGame()); }
  // A window can change its shape in the middle of a game, and the shelf moves with it.
  void OnUpdate() override;
  Routine StartGame();
  void PlacePyramids();
  Routine FinishGame();
  bool IsOnShow(CommonDraggableElement& ring) const;

  int completedItems = 0;
  // In hundredths; 0 until the pyramids first take their places.
  int _placedForRatio = 0;
};

class Game29DragAndDrop : public CustomDragAndDropBase {
 public:
  Ref<Game29Controller> _gameController;

 private:
  void CustomActionWhenPointerDown() override { _gameController->StopHint(); }
  void CustomActionWhenReturnToBackCompleted(Item&) override { _gameController->StartHint(); }
  void CustomActionWhenObjectPutInPlace(Item& item, SceneObject& slot) override;
};

}  // namespace Korrelo::Lumeta
