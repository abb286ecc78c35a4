#pragma once

#include <functional>

#include "gameplay/drag_drop/common_draggable_element.h"

namespace Korrelo::Lumeta {

// Offers items in a row that starts at the board's left edge. Its own object slides up and down,
// and carries the items, which are its children.
class CustomHorizontalShelf : public Component {
 public:
  Ref<SpriteRenderer> _shelf;
  float _spacing = 0;
  float _paddingLeft = 0;
  // From the board's position up to the items'.
  float _paddingTop = 0;
  bool _shuffleObjects = true;
  // World heights.
  float _inScreenPos = 0;
  float _outOfScreenPos = 0;
  float _moveDuration = 0.5f;
  float _delayPlacingIntoShelf = 0;

  // The action runs on arrival.
  Routine ShowShelf(DraggableElements elements, float delay, std::function<void()> action);
  // Waits for any item that is still on its way back, which would otherwise be left behind.
  void HideShelf() { Run(LeaveWhenSettled()); }

  void TurnOffInnerChildren();
  void SetShelfChildren(DraggableElements elements);
  void ShuffleDraggableElements();
  Routine DelayPlacingIntoShelf(float delay);
  void PlaceItemsUnderShelf();
  // To the right of those placed before it.
  void PlaceObjectOnShelf(SpriteRenderer& sprite, float duration);
  // Makes each item's present place its home.
  void UpdateInitPositions();
  static Routine WaitForReturnToBackRoutineComplete(Ref<CommonDraggableElement> element,
                                                    std::function<void()> action);

 private:
  Routine LeaveWhenSettled();

  // In row order.
  DraggableElements _shelfChildren;
  float _totalBusyWidthFromLeft = 0;
};

}  // namespace Korrelo::Lumeta
