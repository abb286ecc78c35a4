/*
 * One endless routine counts a delay down frame by frame, shows the hand when it runs out, and
 * then starts the count again. A grabbed item sets the delay back and hides the hand through the
 * same reset.
 */
#include "gameplay/runner/idle_hint.h"

#include "engine/core/time.h"
#include "engine/scene/find.h"

namespace Korrelo::Lumeta::Gameplay {
namespace {

constexpr float kArrivalDistance = 0.1f;

// Of the items that can be played now, one towards the top left.
Draggable* ChooseDraggable() {
  Draggable* pick = nullptr;
  for (const auto& draggable : FindAll<Draggable>()) {
    // Passing over items without a slot lets ShowRoutine look the slot up again without a null
    // check.
    if (!draggable->IsDraggable || !Slot::Named(draggable->correctSlotName)) continue;
    const Vec2 place = draggable->Object().Position();
    // Being further left or higher is enough to replace the pick, so the order of the items
    // matters: after one at (0, 0), one at (3, 1) wins by its height alone.
    if (!pick || place.x < pick->Object().Position().x || place.y > pick->Object().Position().y) {
      pick = draggable.Get();
    }
  }
  return pick;
}

}  // namespace

void HintManager::OnEnable() {
  Draggable::DraggableGrabbed.Subscribe(*this, [this](Draggable&) { ResetHintHand(); });
}

void HintManager::OnStart() {
  ResetHintHand();
  Run(ActivityRoutine());
}

void HintManager::ResetHintHand() {
  _delay = hintDelay;
  _handSR->SetAlpha(0);
  hintHand->SetActive(false);
}

Routine HintManager::ActivityRoutine() {
  while (true) {
    co_await NextFrame();
    _delay -= Time::Delta();
    if (_delay > 0) continue;
    co_await ShowRoutine();
    ResetHintHand();
  }
}

Routine HintManager::ShowRoutine() {
  const Draggable* draggable = ChooseDraggable();
  if (!draggable) co_return;
  // Held as a Ref because the slot's object can go away while the hand is moving; it is tested
  // again after each wait.
  const Ref slot = Slot::Named(draggable->correctSlotName)->Object();

  hintHand->SetPosition(draggable->Object().Position());
  hintHand->SetActive(true);
  const TweenHandle fadeIn = Run(Tween::Fade(*_handSR, 1, hintSmoothFadeTime));
  while (slot && Distance(hintHand->Position(), slot->Position()) > kArrivalDistance) {
    co_await NextFrame();
    if (!slot) break;
    hintHand->SetPosition(
        MoveTowards(hintHand->Position(), slot->Position(), hintMoveSpeed * Time::Delta()));
  }
  // On a short way the fade-in may still be running, and two fades would then set the same alpha.
  fadeIn.Kill();
  co_await Tween::Fade(*_handSR, 0, hintSmoothFadeTime);
}

}  // namespace Korrelo::Lumeta::Gameplay
