#pragma once

#include <array>
#include <vector>

#include "gameplay/drag_drop/drag_and_drop_base.h"
#include "gameplay/ending/final_popup.h"
#include "gameplay/hints/hint_manager.h"
#include "games/game30/item_floating_animation.h"
#include "games/game30/skeleton_group.h"

// A picnic in two sittings: each group of animals gets the portion with one piece for each.
namespace Korrelo::Lumeta {

// One sitting. Item k is the k-th child of its parent, and feeds group k.
struct Game30IterationObject {
  DraggableElements items;
  std::vector<Ref<SpriteRenderer>> _itemShadows;
  std::vector<Vec2> initItemsScale;
  std::vector<Game30SkeletonGroup> skeletonGroups;
  AudioClip _tapSound;

  // Shows the sitting that comes first, at once.
  void InitSetup(bool isActive);
  void EnableButtons(bool enable);
  // With `instantiateItems` everything grows in first.
  void SetupIteration(bool instantiateItems, float spawnDuration);
};

class Game30DragAndDrop;

class Game30Controller : public Component {
 public:
  inline static Ref<Game30Controller> Instance;

  // Seconds between the taps of a group's animals, and for the second sitting to grow in.
  float tapDelay = 0.3f;
  float spawnDuraton = 0.5f;
  // The rabbits, and the others.
  std::array<Game30IterationObject, 2> game30IterationObjects;
  Ref<Game30DragAndDrop> _game30DragAndDrop;
  Ref<FinalPopup> _finalPopUp;
  Ref<HintManager> _hintManager;
  // Those of the rabbits' items, then those of the others'.
  std::vector<Ref<Game30ItemFloatingAnimation>> _floatingItems;
  int totalItems = 3;
  int totalIterations = 2;
  AudioClip _animalDisapppearSound;

  int CurrentIterationIndex() const { return currentIterationIndex; }
  Routine StartGame();
  void SetupItems();
  Routine StartNewIteration();
  void CheckForComplete(CommonDraggableElement& item);
  Routine FinishGame();

  void PlayFloatingAnimation(CommonDraggableElement& item);
  void StopFloatingAnimation(int itemIndex);
  // The item floats again when its shadow is back.
  void EnableShadow(CommonDraggableElement& item);
  void DisableShadow(CommonDraggableElement& item);

  void StartHint() { _hintManager->ChooseToShowDragHint(Current().items); }
  void StopHint() { _hintManager->StopHint(); }
  void BlockTouch(bool isBlocked);
  static void PlaySound(AudioClip clip);
  void PlayItemAppearSound() const { PlaySound(_animalDisapppearSound); }

 private:
  void OnCreate() override;
  void OnStart() override;
  Game30IterationObject& Current() { return game30IterationObjects.at(currentIterationIndex); }
  Game30IterationObject& Other() { return game30IterationObjects.at(1 - currentIterationIndex); }
  Game30ItemFloatingAnimation& Floater(int itemIndex) const;

  bool isRabbitFirst = true;
  int currentIterationIndex = 0;
  int completedItems = 0;
  int completedIterations = 0;
};

class Game30DragAndDrop : public CustomDragAndDropBase {
 public:
  Ref<Game30Controller> _game30Controller;

 private:
  void CustomActionWhenPointerDown() override;
  void CustomActionWhenObjectPutInPlace(Item& item, SceneObject& slot) override;
  void CustomActionWhenReturnToBackCompleted(Item& item) override;
};

}  // namespace Korrelo::Lumeta
