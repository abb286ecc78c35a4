#include "games/game27/horizontal_shelf.h"

#include "app/shuffle/shuffle.h"
#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {
namespace {

// In the parent's space, since the shelf may be moving meanwhile. An item in the child's hand is
// not pulled away: it finds its new home when it is let go.
void SlideHome(CommonDraggableElement& item, float duration) {
  if (item.GetInstalledStatus() != InstalledStatus::NotInstalled) return;
  SceneObject& object = item.Object();
  const Vec2 home = item.GetInitPosition();
  const Vec2 local = object.Parent() ? object.Parent()->WorldToLocal().Apply(home) : home;
  item.Run(Tween::MoveLocal(object, local, duration).Eased(Ease::OutBack));
}

}  // namespace

Routine HorizontalShelf::ShowShelf(DraggableElements elements, float delay,
                                   std::function<void()> action) {
  SetShelfChildren(std::move(elements));
  co_await Seconds(delay);
  _audioController->PlayShelfSound();
  co_await Tween::MoveY(Object(), _inScreenPos, _moveDuration);
  if (action) action();
  UpdateInitPositions();
}

void HorizontalShelf::HideShelf() { Run(Tween::MoveY(Object(), _outOfScreenPos, _moveDuration)); }

void HorizontalShelf::RemoveFromShelf(CommonDraggableElement& element, float duration) {
  std::erase(_shelfChildren, Ref(element));
  PlaceItemsUnderShelf(duration);
}

void HorizontalShelf::SetShelfChildren(DraggableElements elements) {
  _shelfChildren = std::move(elements);
  for (const auto& item : _shelfChildren) item->Object().SetActive(true);
  if (_shuffleObjects) ShuffleDraggableElements();
  Run(DelayPlacingIntoShelf(_delayPlacingIntoShelf));
}

void HorizontalShelf::ShuffleDraggableElements() { ListExtension::Shuffle(_shelfChildren); }

Routine HorizontalShelf::DelayPlacingIntoShelf(float delay) {
  co_await Seconds(delay);
  PlaceItemsUnderShelf(delay);
}

void HorizontalShelf::PlaceItemsUnderShelf(float duration) {
  std::vector<Ref<SpriteRenderer>> sprites;
  for (const auto& item : _shelfChildren) sprites.push_back(item->spriteRenderer);
  PlaceObjectsOnShelf(sprites, duration);
}

void HorizontalShelf::PlaceObjectsOnShelf(const std::vector<Ref<SpriteRenderer>>& sprites,
                                          float duration) {
  float rowWidth = _paddingLeft + _paddingRight - _spacing;
  for (const auto& sprite : sprites) rowWidth += sprite->Bounds().Width() + _spacing;

  Vec2 cursor = _shelf->Object().Position() + Vec2(_paddingLeft - rowWidth / 2, _paddingTop);
  for (const auto& sprite : sprites) {
    const float width = sprite->Bounds().Width();
    if (const Ref<CommonDraggableElement> item = sprite->Object().Get<CommonDraggableElement>()) {
      item->SetInitPosition(cursor + Vec2(width / 2, 0));
      Run(WaitForReturnToBackRoutineComplete(item,
                                             [item, duration] { SlideHome(*item, duration); }));
    }
    cursor.x += width + _spacing;
  }
}

void HorizontalShelf::UpdateInitPositions() {
  for (const auto& item : _shelfChildren) item->SetInitPosition(item->Object().Position());
}

Routine HorizontalShelf::WaitForReturnToBackRoutineComplete(Ref<CommonDraggableElement> element,
                                                            std::function<void()> action) {
  while (element->isReturning) co_await EndOfFrame();
  action();
}

}  // namespace Korrelo::Lumeta
