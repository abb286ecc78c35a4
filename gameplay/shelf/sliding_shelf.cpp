/*
 * Fills a shelf, slides it into view and records where its items end up as their homes. Filling
 * starts the layout on a timer of its own, beside the delay and slide that ShowShelf awaits.
 * Rehome moves single items later, and waits for one that is still flying back.
 */
#include "gameplay/shelf/sliding_shelf.h"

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

Routine SlidingShelf::ShowShelf(DraggableElements elements, float delay,
                                std::function<void()> action) {
  BeforeRefill();
  SetShelfChildren(std::move(elements));
  co_await Seconds(delay);
  OnSlidingIn();
  co_await Tween::MoveY(Object(), _inScreenPos, _moveDuration);
  if (action) action();
  // Homes are world positions, so they are taken once the shelf has stopped. The items have to be
  // laid out by then: with a delay of 1 and a slide of 0.5, within 1.5 seconds.
  UpdateInitPositions();
}

void SlidingShelf::HideShelf() { Run(Tween::MoveY(Object(), _outOfScreenPos, _moveDuration)); }

void SlidingShelf::SetShelfChildren(DraggableElements elements) {
  _shelfChildren = std::move(elements);
  for (const auto& item : _shelfChildren) item->Object().SetActive(true);
  // Shuffled before the layout, because the list's order is the row's.
  if (_shuffleObjects) ShuffleDraggableElements();
  Run(DelayPlacingIntoShelf(_delayPlacingIntoShelf));
}

void SlidingShelf::ShuffleDraggableElements() { ListExtension::Shuffle(_shelfChildren); }

Routine SlidingShelf::DelayPlacingIntoShelf(float delay) {
  co_await Seconds(delay);
  LayOutNewItems(delay);
}

void SlidingShelf::UpdateInitPositions() {
  for (const auto& item : _shelfChildren) item->SetInitPosition(item->Object().Position());
}

Routine SlidingShelf::WaitForReturnToBackRoutineComplete(Ref<CommonDraggableElement> element,
                                                         std::function<void()> action) {
  while (element->isReturning) co_await EndOfFrame();
  action();
}

void SlidingShelf::Rehome(CommonDraggableElement& item, Vec2 home, float duration) {
  item.SetInitPosition(home);
  // The home is read only after the wait, so two calls during one return both slide to the later
  // one.
  Run(WaitForReturnToBackRoutineComplete(
      item, [item = Ref(item), duration] { SlideHome(*item, duration); }));
}

}  // namespace Korrelo::Lumeta
