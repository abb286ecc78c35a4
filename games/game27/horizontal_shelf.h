#pragma once

#include <functional>
#include <vector>

#include "gameplay/drag_drop/common_draggable_element.h"
#include "games/game27/audio_controller.h"

namespace Korrelo::Lumeta {

// Slides in with a row of items, and makes each one's place its home. The items are children of its
// object, so that they ride along.
class HorizontalShelf : public Component {
 public:
  // The board; the row is centred on it.
  Ref<SpriteRenderer> _shelf;
  float _spacing = 0;
  float _paddingLeft = 0;
  float _paddingRight = 0;
  // The items' height above the board.
  float _paddingTop = 0;
  bool _shuffleObjects = false;
  // World heights.
  float _inScreenPos = 0;
  float _outOfScreenPos = 0;
  float _moveDuration = 0;
  // New items wait this long, and take as long again to reach their places.
  float _delayPlacingIntoShelf = 0;
  Ref<Game27::AudioController> _audioController;

  // `action` runs when the shelf has arrived.
  Routine ShowShelf(DraggableElements elements, float delay, std::function<void()> action);
  void HideShelf();
  // The others close up.
  void RemoveFromShelf(CommonDraggableElement& element, float duration);

  void SetShelfChildren(DraggableElements elements);
  void ShuffleDraggableElements();
  Routine DelayPlacingIntoShelf(float delay);
  void PlaceItemsUnderShelf(float duration);
  void PlaceObjectsOnShelf(const std::vector<Ref<SpriteRenderer>>& sprites, float duration);
  void UpdateInitPositions();
  static Routine WaitForReturnToBackRoutineComplete(Ref<CommonDraggableElement> element,
                                                    std::function<void()> action);

 private:
  // Left to right.
  DraggableElements _shelfChildren;
};

}  // namespace Korrelo::Lumeta
