#pragma once

#include <string>
#include <vector>

#include "gameplay/runner/draggable.h"

namespace Korrelo {
class Collider;
}

namespace Korrelo::Lumeta {

// Beside a slot: renames it after each item it takes, so that it wants its items in a fixed order.
class QueuedSlotNameChanger final : public Component {
 public:
  // Used from the last to the first, which the slot then keeps.
  std::vector<std::string> slotNames;

  void OnCorrectSlotChosen(Draggable& draggable, Slot& slot);

 private:
  void OnCreate() override { _slot = Object().Require<Slot>(); }
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { Draggable::CorrectSlotChosen.Unsubscribe(*this); }
  void TakeNextName();

  int _slotNameIndex = 0;
  Ref<Slot> _slot;
};

// Keeps the collider of one slot enabled at a time, the first to begin with.
class SlotsQueuedActivator final : public Component {
 public:
  std::vector<Ref<Slot>> slots;

  // Past the last slot, nothing changes.
  void ActivateNext();

 private:
  void OnStart() override;

  int _currentActivatedIndex = -1;
  std::vector<Ref<Collider>> _colliders;
};

// Beside a slot: slides it along its shelf under the nearest toy that is held, so that a drop
// counts anywhere on the shelf. Left alone, it drifts back to where it began.
class SlidingSlot final : public Component {
 public:
  // How far to the left it can go, in units.
  float length = 0;

 private:
  void OnStart() override { _rest = Object().Position(); }
  void OnUpdate() override;

  Vec2 _rest;
};

}  // namespace Korrelo::Lumeta
