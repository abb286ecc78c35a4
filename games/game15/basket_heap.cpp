/*
 * Adds a small copy of each fruit that is dropped correctly on the slot of its own object.
 */
#include "games/game15/basket_heap.h"

#include "gameplay/kit/scenery.h"
#include "gameplay/runner/draggable.h"

namespace Korrelo::Lumeta::Game15 {
namespace {

constexpr float kSinkingTime = 0.9f;
constexpr float kScale = 0.66f;

struct Place {
  Vec2 position;
  int order;
};

constexpr Place kPlaces[] = {
    {{-0.62f, 0.6f}, 3}, {{0.62f, 0.6f}, 3}, {{-0.32f, 1.05f}, 0}, {{0.36f, 1.05f}, 0}};

}  // namespace

void BasketHeap::OnCreate() {
  Draggable::CorrectSlotChosen.Subscribe(*this, [this](Draggable& fruit, Slot& slot) {
    // Takes the sprite at once: the routine waits 0.9 seconds, and the fruit may be destroyed by
    // then.
    if (&slot.Object() == &Object()) Run(AddToHeap(fruit.Renderer().GetSprite()));
  });
}

Routine BasketHeap::AddToHeap(Sprite fruit) {
  co_await Seconds(kSinkingTime);
  // Wraps round after four: the fifth fruit has 4 % 4 = 0 and shares the first place.
  const Place& place = kPlaces[_count++ % std::size(kPlaces)];
  SceneObject& small = AddPicture(Object(), fruit, place.position, place.order, 0).Object();
  small.SetName("Heap");
  co_await Tween::Scale(small, kScale, 0.35f).Eased(Ease::OutBack);
}

}  // namespace Korrelo::Lumeta::Game15
