#pragma once

#include "gameplay/shelf/sliding_shelf.h"

namespace Korrelo::Lumeta {

// Its row starts at the board's left edge, and each row takes the place of the last.
class CustomHorizontalShelf : public SlidingShelf {
 public:
  // Waits for any item that is still on its way back, which would otherwise be left behind.
  Routine HideWhenSettled();

  void TurnOffInnerChildren();
  void PlaceItemsUnderShelf();
  // To the right of those placed before it.
  void PlaceObjectOnShelf(SpriteRenderer& sprite, float duration);

 private:
  void BeforeRefill() override { TurnOffInnerChildren(); }
  void LayOutNewItems(float) override { PlaceItemsUnderShelf(); }

  float _totalBusyWidthFromLeft = 0;
};

}  // namespace Korrelo::Lumeta
