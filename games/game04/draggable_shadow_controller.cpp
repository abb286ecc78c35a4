/*
 * Hangs a shadow on an item as its child, shrinks it away on the grab and regrows it on the drop.
 */
#include "games/game04/draggable_shadow_controller.h"

#include <algorithm>

namespace Korrelo::Lumeta {

void DraggableShadowController::OnCreate() {
  _draggable = Object().Require<Draggable>();
  _spriteRenderer = Object().Require<SpriteRenderer>();
}

void DraggableShadowController::OnEnable() {
  Draggable::DraggableGrabbed.Subscribe(*this, [this](Draggable& d) { OnDraggableGrabbed(d); });
  Draggable::DraggableDropped.Subscribe(*this, [this](Draggable& d) { OnDraggableDropped(d); });
}

void DraggableShadowController::OnStart() {
  // The first entry with the same sprite name wins; with no match, a default entry still makes a
  // child.
  const auto match = std::ranges::find_if(shadows, [this](const ShadowData& entry) {
    return entry.originalSprite.Name() == _spriteRenderer->GetSprite().Name();
  });
  const ShadowData shadow = match == shadows.end() ? ShadowData() : *match;
  _shadowObj = Object().AddChild("Shadow", shadow.offset);
  _shadowObj->Add<SpriteRenderer>(shadow.shadowSprite);
}

void DraggableShadowController::OnDisable() {
  Draggable::DraggableGrabbed.Unsubscribe(*this);
  Draggable::DraggableDropped.Unsubscribe(*this);
}

void DraggableShadowController::ScaleShadowOf(const Draggable& draggable, float scale) {
  // The events are shared by all items, so those of other items arrive here too.
  if (&draggable != _draggable.Get() || !_shadowObj) return;
  // A drop within 0.3 seconds of the grab would otherwise leave two tweens pulling towards 0 and
  // 1.
  KillTweens(*_shadowObj);
  Run(Tween::Scale(*_shadowObj, scale, 0.3f).Eased(Ease::InSine));
}

}  // namespace Korrelo::Lumeta
