/*
 * Changes a slot's name, collider or position during play. The three classes work independently:
 * two step through a list by an index, and the third finds its position afresh on each update.
 */
#include "games/game08/slot_helpers.h"

#include <algorithm>
#include <limits>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"

namespace Korrelo::Lumeta {

void QueuedSlotNameChanger::OnEnable() {
  Draggable::CorrectSlotChosen.Subscribe(
      *this, [this](Draggable& draggable, Slot& slot) { OnCorrectSlotChosen(draggable, slot); });
}

void QueuedSlotNameChanger::OnStart() {
  _slotNameIndex = static_cast<int>(slotNames.size());
  TakeNextName();
}

void QueuedSlotNameChanger::OnCorrectSlotChosen(Draggable&, Slot& slot) {
  // The event is shared by all slots, so hits on other slots must be passed over.
  if (&slot == _slot.Get()) TakeNextName();
}

void QueuedSlotNameChanger::TakeNextName() {
  // With the names wagon and train, the index goes from 2 to 1 for train, then to 0 for wagon;
  // after that it is negative and the name stays.
  if (--_slotNameIndex >= 0) _slot->SetSlotName(slotNames[_slotNameIndex]);
}

void SlotsQueuedActivator::OnStart() {
  for (const auto& slot : slots) _colliders.emplace_back(slot->Object().Get<Collider>());
  ActivateNext();
}

void SlotsQueuedActivator::ActivateNext() {
  if (++_currentActivatedIndex >= std::ssize(_colliders)) return;
  for (int i = 0; i < std::ssize(_colliders); ++i) {
    // A slot without a collider still has an entry, so that the indexes match.
    if (_colliders[i]) _colliders[i]->SetEnabled(i == _currentActivatedIndex);
  }
}

void SlidingSlot::OnUpdate() {
  constexpr float kDriftSpeed = 3;
  Vec2 place = MoveTowards(Object().Position(), _rest, kDriftSpeed * Time::Delta());
  float nearest = std::numeric_limits<float>::max();
  for (const auto& toy : FindAll<Draggable>()) {
    if (!toy->IsDragging()) continue;
    const Vec2 held = toy->Object().Position();
    // The point of the shelf closest to the toy. With _rest.x at 3.15 and a length of 7.9, a toy
    // at x -6 gives -4.75. The length must not be negative, or the clamp has no valid range.
    const Vec2 onShelf{std::clamp(held.x, _rest.x - length, _rest.x), _rest.y};
    if (const float distance = Distance(held, onShelf); distance < nearest) {
      nearest = distance;
      place = onShelf;
    }
  }
  Object().SetPosition(place);
}

}  // namespace Korrelo::Lumeta
