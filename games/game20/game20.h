#pragma once

#include "engine/physics/body.h"
#include "gameplay/drag_drop/drag_and_drop_base.h"
#include "gameplay/ending/final_popup.h"
#include "gameplay/hints/hint_manager.h"

// Shapes tumble about in clear balls, and each goes into its hole in a board.
namespace Korrelo::Lumeta {

class Game20DragAndDrop;

class ChangeSprite : public Component {
 public:
  Ref<SpriteRenderer> _spriteRenderer;
  Sprite _target;

  void ChangeSpriteToTarget() { _spriteRenderer->SetSprite(_target); }
};

class Game20Controller : public Component {
 public:
  AudioClip _spawnSound;
  Ref<Game20DragAndDrop> _dragAndDropController;
  Ref<HintManager> _hintManager;
  // Piece i belongs in hole i. Each has a body, a circle collider and a ChangeSprite; its first
  // child is the glint on its ball, and its second the ball.
  DraggableElements _draggableElements;
  std::vector<Ref<SceneObject>> _slots;
  Ref<FinalPopup> _finalPopUp;
  float _delayBeforeFinish = 1.5f;
  float _scaleDuration = 0.5f;
  float _waitBeforeIterationStart = 1;
  int _totalSteps = 0;

  void CheckForGameComplete();
  void StartHint() { _hintManager->ChooseToShowDragHint(_draggableElements); }
  void StopHint() { _hintManager->StopHint(); }
  void SetTouchEnabled(bool isBlocked);

 private:
  void OnCreate() override { RandomizePositions(); }
  void OnStart() override;

  void RandomizePositions();
  Routine StartGameIteration();
  void SetupDraggableItems() { PairWithSlots(_draggableElements, _slots); }
  void ScaleDraggableElements(float duration);
  Routine FinishGame(float delay);

  int _completedStepsInIteration = 0;
};

class Game20DragAndDrop : public CustomDragAndDropBase {
 public:
  Ref<Game20Controller> _game20Controller;
  // Those of the pieces that are not yet placed.
  std::vector<Ref<Body>> _rigidbody2Ds;

  void RemoveRigidBody(Body& body) { std::erase(_rigidbody2Ds, Ref(body)); }
  // Lets the piece fall after the delay, unless it has been picked up again by then.
  Routine TurnOnDynamic(Ref<Item> element, float delay);
  static void SetLayer(int order, SpriteRenderer& sprite) { sprite.SetOrder(order); }
  void FadeSprite(SpriteRenderer& sprite, float duration);

 private:
  void CustomActionWhenPointerDown() override;
  void CustomActionWhenDrag() override;
  void CustomActionWhenPointerUp() override;
  void CustomActionWhenWrong(bool largeDistanceButSame) override;
  void CustomActionWhenReturnToBackCompleted(Item& item) override;
  void CustomActionWhenObjectPutInPlace(Item& item, SceneObject& slot) override;

  Ref<SceneObject> _lastTouchedObject;
  Ref<Item> _lastTouchedDraggableElement;
};

}  // namespace Korrelo::Lumeta
