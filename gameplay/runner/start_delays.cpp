/*
 * Two timed locks for the start of a game: one switches off the colliders of all the pool's
 * children, the other disables a single item's Draggable, and each lifts its lock after a fixed
 * wait.
 */
#include "gameplay/runner/start_delays.h"

#include "engine/physics/collider.h"
#include "gameplay/runner/draggable.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

Routine DelayBeforeStart::HoldBackTouches() {
  co_await Seconds(0.15f);
  // Listed once and used for both switches, so an item that has left the pool's object by then
  // still gets its collider back.
  childObjects = _objectSpawner->ChildRefs();
  SetCollidersEnabled(false);
  co_await Seconds(7.7f);
  Log::Info("collider");
  SetCollidersEnabled(true);
}

void DelayBeforeStart::SetCollidersEnabled(bool enabled) {
  for (const auto& child : childObjects) {
    if (auto* collider = child ? child->Get<Collider>() : nullptr) collider->SetEnabled(enabled);
  }
}

Routine TurnOffDragAndDrop::HoldBackDragging() {
  const Ref draggable = Object().Require<Draggable>();
  draggable->SetEnabled(false);
  co_await Seconds(3.6f);
  // An item attached in the meantime stays disabled, or it could be dragged off again.
  if (draggable && !draggable->IsAttached()) draggable->SetEnabled(true);
}

}  // namespace Korrelo::Lumeta
