#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "gameplay/drag_drop/drag_and_drop_base.h"
#include "gameplay/ending/final_popup.h"
#include "gameplay/hints/hint_manager.h"
#include "games/game27/animal_animation_controller.h"
#include "games/game27/horizontal_shelf.h"

// Bath time: each bear gets the hat, the duck, the sponge and the towel of its own colour.
namespace Korrelo::Lumeta {

namespace Game27 {

enum IterationIndex { kHats, kDucks, kSponges, kTowels };

struct Iteration {
  DraggableElements _commonDraggableElements;

  const DraggableElements& GetDraggableElements() const { return _commonDraggableElements; }
};

}  // namespace Game27

// Raises the drop slots when the bears stand up.
class MoveSlots : public Component {
 public:
  float _yPosition = 0;
  std::vector<Ref<SceneObject>> _slots;

  void MoveSlotsByY();
};

class Game27DragAndDrop;

class Game27Controller : public Component {
 public:
  AudioClip _spawnSound;
  Ref<Game27DragAndDrop> _dragAndDropController;
  Ref<HintManager> _hintManager;
  Ref<HorizontalShelf> _horizontalShelf;
  // These two are seconds after the bears have finished with the items before.
  float _startGameIterationDelay = 0;
  float _delayBeforeFinalCanvas = 0;
  // Each carries its bear's AnimalAnimationController.
  std::vector<Ref<SceneObject>> _slots;
  std::vector<Ref<AnimalAnimationController>> _animalAnimations;
  Ref<Game27::AudioController> _audioController;
  std::vector<Ref<Collider>> _bearColliders;
  Ref<MoveSlots> moveSlots;
  std::vector<Game27::Iteration> _iterations;
  Ref<FinalPopup> _finalPopUp;
  float _delayDuckIdleAnimation = 0;

  const std::vector<Ref<SceneObject>>& Slots() const { return _slots; }
  // It moves on with the last item of an iteration, while the bears still play with them.
  int GetIterationCount() const { return _iterationCount; }
  float GetActionDuration(int iteration) const;
  void SetTouchEnabled(bool isBlocked);
  void StartHint();
  void StopHint() { _hintManager->StopHint(); }
  void RemoveElementFromShelf(CommonDraggableElement& element);
  void CheckForComplete();

  Routine StartGameIteration(float delay);
  void PlaySounds();
  Routine TransitionToJump();
  Routine TransitionToFinal();
  Routine FinishGame(float delay);

  // These act on every bear.
  void PlayAnimalAnimations();
  void PlayFoamAnimations();
  void PlayIdleDuckAnimations(float delay);
  void PlayBubbleAnimations();
  void PlayJumpAnimation();
  void PlayFunAnimation();
  Routine DisableSlot(std::string slotName, float delay);
  void TurnOffColliders();

 private:
  void OnStart() override;
  bool HasIterationsLeft() const { return _iterationCount < std::ssize(_iterations); }
  const DraggableElements& CurrentItems() const;

  int _completedSteps = 0;
  int _iterationCount = 0;
};

class Game27DragAndDrop : public CustomDragAndDropBase {
 public:
  Ref<Game27Controller> _game27Controller;

 private:
  void CustomActionWhenPointerDown() override;
  void CustomActionWhenObjectPutInPlace(Item& item, SceneObject& slot) override;
  void CustomActionWhenWrong(bool largeDistanceButSame) override;
  void CustomActionWhenReturnToBackCompleted(Item&) override { _game27Controller->StartHint(); }

  Ref<Item> _lastTouchedDraggableElement;
};

}  // namespace Korrelo::Lumeta
