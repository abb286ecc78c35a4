#pragma once

#include <functional>

#include "gameplay/drag_drop/common_draggable_element.h"

namespace Korrelo::Lumeta {

// Slides in with a row of items, and makes each one's place its home. The items are children of its
// object, so that they ride along. A subclass lays the row out.
class SlidingShelf : public Component {
 public:
  // The board.
  Ref<SpriteRenderer> _shelf;
  float _spacing = 0;
  float _paddingLeft = 0;
  // The items' height above the board's position.
  float _paddingTop = 0;
  bool _shuffleObjects = false;
  // World heights.
  float _inScreenPos = 0;
  float _outOfScreenPos = 0;
  float _moveDuration = 0.5f;
  // New items wait this long before they are laid out.
  float _delayPlacingIntoShelf = 0;

  // `action` runs when the shelf has arrived.
  Routine ShowShelf(DraggableElements elements, float delay, std::function<void()> action);
  void HideShelf();

  void SetShelfChildren(DraggableElements elements);
  void ShuffleDraggableElements();
  Routine DelayPlacingIntoShelf(float delay);
  // Makes each item's present place its home.
  void UpdateInitPositions();
  static Routine WaitForReturnToBackRoutineComplete(Ref<CommonDraggableElement> element,
                                                    std::function<void()> action);

 protected:
  // While the items of the last row are still its own.
  virtual void BeforeRefill() {}
  virtual void LayOutNewItems(float delayWaited) = 0;
  virtual void OnSlidingIn() {}

  // Gives the item a new home, and slides it there as soon as it is not flying back to the old one.
  void Rehome(CommonDraggableElement& item, Vec2 home, float duration);

  // Left to right.
  DraggableElements _shelfChildren;
};

}  // namespace Korrelo::Lumeta
