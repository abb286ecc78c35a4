#include "games/game22/custom_horizontal_shelf.h"

#include <algorithm>

#include "app/shuffle/shuffle.h"
#include "engine/tween/tween.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

Routine CustomHorizontalShelf::ShowShelf(DraggableElements elements, float delay,
                                         std::function<void()> action) {
  TurnOffInnerChildren();
  SetShelfChildren(std::move(elements));
  co_await Seconds(delay);
  co_await Tween::MoveY(Object(), _inScreenPos, _moveDuration);
  if (action) action();
  UpdateInitPositions();
}

Routine CustomHorizontalShelf::LeaveWhenSettled() {
  const auto isAway = [](const auto& item) { return item->IsDragged() || item->isReturning; };
  while (std::ranges::any_of(_shelfChildren, isAway)) co_await NextFrame();
  Run(Tween::MoveY(Object(), _outOfScreenPos, _moveDuration));
}

void CustomHorizontalShelf::TurnOffInnerChildren() {
  for (const auto& item : _shelfChildren) item->Object().SetActive(false);
}

void CustomHorizontalShelf::SetShelfChildren(DraggableElements elements) {
  _shelfChildren = std::move(elements);
  for (const auto& item : _shelfChildren) item->Object().SetActive(true);
  if (_shuffleObjects) ShuffleDraggableElements();
  Run(DelayPlacingIntoShelf(_delayPlacingIntoShelf));
}

void CustomHorizontalShelf::ShuffleDraggableElements() { ListExtension::Shuffle(_shelfChildren); }

Routine CustomHorizontalShelf::DelayPlacingIntoShelf(float delay) {
  co_await Seconds(delay);
  PlaceItemsUnderShelf();
}

void CustomHorizontalShelf::PlaceItemsUnderShelf() {
  _totalBusyWidthFromLeft = _paddingLeft;
  for (const auto& item : _shelfChildren) PlaceObjectOnShelf(*item->spriteRenderer, 0.01f);
}

void CustomHorizontalShelf::PlaceObjectOnShelf(SpriteRenderer& sprite, float duration) {
  const float width = sprite.Bounds().Width();
  Log::Info("objectWidth: {}", width);
  const float gap = _totalBusyWidthFromLeft == _paddingLeft ? 0 : _spacing;
  const Vec2 board = _shelf->Object().Position();
  const float leftEdge = board.x - _shelf->Bounds().Width() / 2;
  const Vec2 target(leftEdge + _totalBusyWidthFromLeft + gap + width / 2, board.y + _paddingTop);
  Log::Info("{} ___", ToString(target));
  _totalBusyWidthFromLeft += gap + width;

  auto* item = sprite.Object().Get<CommonDraggableElement>();
  if (!item) return;
  item->SetInitPosition(target);
  // Relative to the shelf, which may be sliding by the time the item gets there.
  const auto move = [item, duration, place = Object().WorldToLocal().Apply(target)] {
    item->Run(Tween::MoveLocal(item->Object(), place, duration).Eased(Ease::OutBack));
  };
  if (item->isReturning) {
    item->Run(WaitForReturnToBackRoutineComplete(item, move));
  } else {
    move();
  }
}

void CustomHorizontalShelf::UpdateInitPositions() {
  for (const auto& item : _shelfChildren) item->SetInitPosition(item->Object().Position());
}

Routine CustomHorizontalShelf::WaitForReturnToBackRoutineComplete(
    Ref<CommonDraggableElement> element, std::function<void()> action) {
  while (element->isReturning) co_await EndOfFrame();
  action();
}

}  // namespace Korrelo::Lumeta
