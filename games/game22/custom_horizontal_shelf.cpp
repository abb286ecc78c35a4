/*
 * Lays items out in a row by adding up the width already taken, and holds back hiding the shelf
 * until no item is dragged or returning.
 */
#include "games/game22/custom_horizontal_shelf.h"

#include <algorithm>

#include "platform/base/log.h"

namespace Korrelo::Lumeta {

Routine CustomHorizontalShelf::HideWhenSettled() {
  const auto isAway = [](const auto& item) { return item->IsDragged() || item->isReturning; };
  while (std::ranges::any_of(_shelfChildren, isAway)) co_await NextFrame();
  HideShelf();
}

void CustomHorizontalShelf::TurnOffInnerChildren() {
  for (const auto& item : _shelfChildren) item->Object().SetActive(false);
}

void CustomHorizontalShelf::PlaceItemsUnderShelf() {
  // Has to be reset before each row, or the new items would be placed to the right of the old
  // ones.
  _totalBusyWidthFromLeft = _paddingLeft;
  for (const auto& item : _shelfChildren) PlaceObjectOnShelf(*item->spriteRenderer, 0.01f);
}

void CustomHorizontalShelf::PlaceObjectOnShelf(SpriteRenderer& sprite, float duration) {
  const float width = sprite.Bounds().Width();
  Log::Info("objectWidth: {}", width);
  // A width still equal to the padding marks the first item, which gets no gap. With padding 1,
  // spacing 0.5 and items 2 and 3 wide, the centres lie 2 and 5 from the left edge.
  const float gap = _totalBusyWidthFromLeft == _paddingLeft ? 0 : _spacing;
  const Vec2 board = _shelf->Object().Position();
  const float leftEdge = board.x - _shelf->Bounds().Width() / 2;
  const Vec2 target(leftEdge + _totalBusyWidthFromLeft + gap + width / 2, board.y + _paddingTop);
  Log::Info("{} ___", ToString(target));
  _totalBusyWidthFromLeft += gap + width;

  if (auto* item = sprite.Object().Get<CommonDraggableElement>()) Rehome(*item, target, duration);
}

}  // namespace Korrelo::Lumeta
