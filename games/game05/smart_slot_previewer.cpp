/*
 * Pulses a slot's sprite while the piece that belongs there is held. Each grab or drop, of
 * whichever piece, first goes through Hide, so a slot starts from a hidden sprite with no tween
 * running.
 */
#include "games/game05/smart_slot_previewer.h"

#include "gameplay/runner/resources_getter.h"

namespace Korrelo::Lumeta {

void SmartSlotPreviewer::OnCreate() {
  _slot = Object().Require<Slot>();
  _spriteRenderer = Object().Require<SpriteRenderer>();
}

void SmartSlotPreviewer::OnEnable() {
  Draggable::DraggableGrabbed.Subscribe(*this,
                                        [this](Draggable& piece) { OnDraggableGrabbed(piece); });
  Draggable::DraggableDropped.Subscribe(*this,
                                        [this](Draggable& piece) { OnDraggableDropped(piece); });
}

void SmartSlotPreviewer::OnStart() {
  // The sprite stays hidden from here until a matching grab.
  Hide();
  _maxPreviewFade = ResourcesGetter::GetCurrentGamePropertyValue("MaxPreviewFade");
  _minPreviewFade = ResourcesGetter::GetCurrentGamePropertyValue("MinPreviewFade");
  _fadeDuration = ResourcesGetter::GetCurrentGamePropertyValue("FadeDuration");
}

void SmartSlotPreviewer::OnDisable() {
  Draggable::DraggableGrabbed.Unsubscribe(*this);
  Draggable::DraggableDropped.Unsubscribe(*this);
}

void SmartSlotPreviewer::OnDraggableGrabbed(Draggable& draggable) {
  // Without this, a second grab would overwrite the handle of an endless pulse that could then no
  // longer be stopped.
  Hide();
  if (draggable.correctSlotName != _slot->slotName) return;
  _spriteRenderer->SetEnabled(true);
  _spriteRenderer->SetAlpha(_minPreviewFade);
  // Each round goes from the minimum to the maximum and back, so it ends where the next begins and
  // lasts twice the fade duration.
  _pulse = Run(Sequence()
                   .Append(Tween::Fade(*_spriteRenderer, _maxPreviewFade, _fadeDuration))
                   .Append(Tween::Fade(*_spriteRenderer, _minPreviewFade, _fadeDuration))
                   .Looped(kForever));
}

void SmartSlotPreviewer::OnDraggableDropped(Draggable&) { Hide(); }

void SmartSlotPreviewer::Hide() {
  _pulse.Kill();
  _spriteRenderer->SetEnabled(false);
}

}  // namespace Korrelo::Lumeta
