#pragma once

#include <optional>

#include "app/widgets/collider_button_controller.h"
#include "app/widgets/pulse_animation_manager.h"
#include "gameplay/drag_drop/drag_and_drop_base.h"
#include "gameplay/ending/final_popup.h"
#include "gameplay/hints/hint_manager.h"
#include "gameplay/shelf/common_shelf_controller.h"
#include "games/game28/game28_korrelo_controller.h"

// Colouring in: Korrelo wishes for a paint, its area of the drawing pulses, and the child brings
// the one to the other.
namespace Korrelo::Lumeta {

class Game28DragAndDrop;

struct DropAreas {
  std::vector<Ref<SceneObject>> dropArea;
};

// The pieces of one area of the drawing.
struct RendPair {
  std::vector<Ref<PulseAnimationManager>> rendObjects;

  void StartPulsating() const;
  void StopPulsating() const;
  void FinishWithPulseColor() const;
};

class Game28Controller : public Component {
 public:
  DraggableElements _items;
  // Entry k of these three belongs to the item that is child k of its parent.
  std::vector<DropAreas> _dropAreas;
  std::vector<Sprite> _bubbleSprites;
  std::vector<RendPair> _rendPairs;
  Ref<SceneObject> _dropArea;
  Ref<CommonShelfController> _shelf;
  Ref<Game28DragAndDrop> _gameDragAndDrop;
  Ref<HintManager> _hintManager;
  Ref<FinalPopup> _finalPopup;
  Ref<ColliderButtonController> _korreloTapButton;
  Ref<SceneObject> _drawing;
  Ref<Game28KorreloController> _korreloController;
  float itemsScaleOutDuration = 0.5f;
  int totalItems = 5;
  float _korreloHideYPosition = -10.93f;
  float _hideDuration = 0.5f;

  Routine StartGame();
  void SetupSceneItems();
  // The x of Korrelo and the x of the drawing for this screen. On the narrowest it also moves his
  // bubble out of the drawing's way.
  Vec2 GetScenePositions();

  Routine NewIteration();
  // One of the top three on the shelf.
  CommonDraggableElement& GetRandomItem() const;
  void StartSlotPulsating(int index);
  void StopSlotPulsating();
  void CheckForComplete(CommonDraggableElement& item);
  void ColorSlot();
  Routine FinishGame();
  Routine HideSceneItems();

  void StartHint();
  void StopHint() { _hintManager->StopHint(); }
  void BlockTouch(bool isBlocked);
  void PlayWrongAnimation() { _korreloController->PlayWrongAnimation(); }

 private:
  void OnStart() override;
  // A window can change its shape in the middle of a game, and the shelf moves with it.
  void OnUpdate() override;
  void PlaceSceneItems();

  int completedItems = 0;
  bool isPulsating = false;
  int currentPulsatingIndex = 0;
  Ref<CommonDraggableElement> _currentItem;
  // Where the scene put the bubble, for all but the narrowest screens.
  std::optional<Vec2> _sceneBubblePosition;
  // In hundredths; 0 until the first layout.
  int _placedForRatio = 0;
};

class Game28DragAndDrop : public CustomDragAndDropBase {
 public:
  Ref<Game28Controller> _gameController;

 private:
  void CustomActionWhenPointerDown() override { _gameController->StopHint(); }
  void CustomActionWhenWrong(bool) override { _gameController->PlayWrongAnimation(); }
  void CustomActionWhenReturnToBackCompleted(Item&) override { _gameController->StartHint(); }
  void CustomActionWhenObjectPutInPlace(Item& item, SceneObject& slot) override;
};

}  // namespace Korrelo::Lumeta
