#pragma once

#include "engine/core/event.h"
#include "gameplay/drag_drop/drag_and_drop_base.h"
#include "gameplay/ending/final_popup.h"
#include "gameplay/hints/hint_manager.h"
#include "games/game22/animal.h"
#include "games/game22/custom_horizontal_shelf.h"

// One, two or three animals come to a picnic, and want the plate with a piece for each of them.
namespace Korrelo::Lumeta {

class Game22DragAndDrop;

class Game22Controller : public Component {
 public:
  using Animals = std::vector<Ref<AnimalAnimationManager>>;
  using Slots = std::vector<Ref<SceneObject>>;

  struct Iteration {
    // Three, standing where three would; inactive and at scale 0 until they are drawn.
    Animals _animalSkeletonManagers;
    // A plate for every number of animals.
    DraggableElements _draggableElements;
    // Each is the first child of its animal, and inactive at first.
    Slots _slots;

    const Animals& GetSkeletonAnimationManager() const { return _animalSkeletonManagers; }
    const DraggableElements& GetDraggableElements() const { return _draggableElements; }
    const Slots& GetSlots() const { return _slots; }
  };

  Ref<Game22DragAndDrop> _dragAndDropController;
  Ref<HintManager> _hintManager;
  std::vector<Iteration> _iterations;
  // Those of the animals that have come.
  Slots slots;
  bool _shuffleIterations = true;
  // Where the animals stand when there are fewer than three.
  std::vector<Vec2> _singlePosition;
  std::vector<Vec2> _twoPositions;
  Ref<CustomSoundManager> _customSoundManager;
  Ref<CustomHorizontalShelf> _customHorizontalShelf;
  // Where a plate goes that feeds several.
  Ref<SceneObject> _topPosition;
  Ref<FinalPopup> _finalPopUp;
  float _animalsScaleDuration = 0.4f;
  float _delayBeforeFinalCanvas = 0.2f;

  // The animals have eaten and begin to shrink away.
  Event<> GuestsLeaving;
  bool IsLastIteration() const { return _iterationCount + 1 >= _iterations.size(); }

  // The plate that feeds them all, or nothing.
  DraggableElements ChooseDraggableElement() const;
  void StartHint() { _hintManager->ChooseToShowDragHint(ChooseDraggableElement()); }
  void StopHint() { _hintManager->StopHint(); }
  // True blocks.
  void SetTouchEnabled(bool isBlocked);
  void CheckForGameIterationComplete();

  void PlayIdleAnimationOnAnimals();
  void PlayEatingAnimationOnAnimals();
  void PlayWrongAnimationOnAnimals(float delay);
  void PlayFunAnimationOnAnimals();

 private:
  void OnStart() override { StartGame(); }

  void StartGame();
  void ShuffleIterations();
  Routine StartGameIteration();
  void ScaleRandomizedAnimals();
  static int GetRandomNumberOfAnimals();
  static void LogAnimalsCount(int count);
  void AssignPositionsToAnimals(int count);
  void EnableAnimals(int count);
  void ScaleActiveAnimals(bool isScaleDown);
  void SetShelfElements();
  void SetupItems();

  Routine DelayCheckIteration(float delay);
  Routine DelayScaleDown(float delay);
  Routine DelayStartIteration(float delay);
  Routine FinishGame(float delay) { return _finalPopUp->FinishAfter(delay); }

  // After the last iteration, that one still.
  const Iteration& Current() const;
  const Animals& CurrentAnimals() const { return Current().GetSkeletonAnimationManager(); }
  bool FeedsAll(const CommonDraggableElement& plate) const;

  std::size_t _iterationCount = 0;
  int _completedSteps = 0;
};

class Game22DragAndDrop : public CustomDragAndDropBase {
 public:
  // The sorting orders of the food on a plate.
  static constexpr int kRestingFood = 5;
  static constexpr int kReturningFood = 50;
  static constexpr int kWrongFood = 99;
  static constexpr int kHeldFood = 100;

  Ref<Game22Controller> _game22Controller;

  static void SetLayer(int layer, Item& element);
  static Routine SetLayer(int layer, Ref<Item> element, float delay);

 private:
  void CustomActionWhenPointerDown() override;
  void CustomActionWhenDrag() override { SetLayer(kHeldFood, *_lastTouchedDraggableElement); }
  void CustomActionWhenWrong(bool largeDistanceButSame) override;
  void CustomActionWhenReturnToBackCompleted(Item& item) override;
  void CustomActionWhenObjectPutInPlace(Item& item, SceneObject& slot) override;

  Ref<Item> _lastTouchedDraggableElement;
};

}  // namespace Korrelo::Lumeta
