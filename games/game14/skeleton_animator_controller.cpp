/*
 * Answers drops with a friend's animation and sound, from OnEnable until OnDisable. The events are
 * shared by all draggables, so each handler first compares the slot with its own and ignores the
 * rest.
 */
#include "games/game14/skeleton_animator_controller.h"

#include "app/sound/sfx_controller.h"

namespace Korrelo::Lumeta {

void SkeletonAnimatorController::OnEnable() {
  Draggable::CorrectSlotChosen.Subscribe(
      *this, [this](Draggable& food, Slot& slot) { OnCorrectSlotChosen(food, slot); });
  Draggable::WrongSlotChosen.Subscribe(
      *this, [this](Draggable& food, Slot* slot) { OnWrongSlotChosen(food, slot); });
}

void SkeletonAnimatorController::OnDisable() {
  Draggable::CorrectSlotChosen.Unsubscribe(*this);
  Draggable::WrongSlotChosen.Unsubscribe(*this);
}

void SkeletonAnimatorController::PlayAnimation(std::string_view name) {
  _skeletonAnimation->Play(name);
  _skeletonAnimation->Queue("idle", /*loop=*/true);
}

void SkeletonAnimatorController::OnCorrectSlotChosen(Draggable&, Slot& slot) {
  if (&slot != connectedSlot.Get()) return;
  PlayAnimation("fun");
  SFXController::PlaySFX(correctSfxName);
}

void SkeletonAnimatorController::OnWrongSlotChosen(Draggable&, Slot* slot) {
  // The slot may be null here. Without the first test, null would equal a connectedSlot that is
  // not set.
  if (!slot || slot != connectedSlot.Get()) return;
  PlayAnimation("wrong");
  SFXController::PlaySFX(wrongSfxName);
}

}  // namespace Korrelo::Lumeta
