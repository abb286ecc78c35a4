#pragma once

#include "gameplay/drag_drop/drag_and_drop_base.h"
#include "gameplay/hints/hint_manager.h"
#include "gameplay/shelf/common_shelf_controller.h"

// What the controllers have in common whose items roll in on the shelf, item i for slot i.
namespace Korrelo::Lumeta {

class ShelfGame : public Component {
 public:
  Ref<DragAndDropCore> _dragAndDropController;
  Ref<HintManager> _hintManager;
  Ref<CommonShelfController> _commonShelfController;
  std::vector<Ref<SceneObject>> _slots;

  // True blocks.
  void SetTouchEnabled(bool isBlocked) { _dragAndDropController->BlockTouch(isBlocked); }
  virtual void StartHint() = 0;
  void StopHint() { _hintManager->StopHint(); }

 protected:
  // Touches count again, and the hint is armed, `delay` seconds after the shelf was given the
  // items.
  Routine RollIn(DraggableElements items, bool shuffleItems, float delay);

  int _completedSteps = 0;
};

// All the items come at once, in any order.
class OneRoundShelfGame : public ShelfGame {
 public:
  DraggableElements _draggableElements;
  float _delayBeforeIterationStart = 1;

  // The one item to hint at; none when the shelf is empty.
  virtual std::vector<Ref<SceneObject>> GetTopShelfItem() const;
  void StartHint() override { _hintManager->ChooseToShowDragHint(GetTopShelfItem()); }
  void RemoveItemFromShelf(CommonDraggableElement& item);

 private:
  void OnStart() override;
  void SetupDraggableItems() { PairWithSlots(_draggableElements, _slots); }
};

// Round after round brings more items for the same slots.
class RoundsShelfGame : public ShelfGame {
 public:
  bool _shuffleIterations = false;

  // Does nothing after the last round.
  void StartHint() final;
  void RemoveFromShelf(CommonDraggableElement& item);

 protected:
  virtual int RoundCount() const = 0;
  virtual const DraggableElements& CurrentItems() const = 0;

  bool HasRoundsLeft() const { return _iterationCount < RoundCount(); }
  // Counts a placed item. True when it was the last of its round; the next one is then current.
  bool CountStep();

  int _iterationCount = 0;
};

}  // namespace Korrelo::Lumeta
