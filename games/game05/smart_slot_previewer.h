#pragma once

#include "gameplay/runner/draggable.h"

namespace Korrelo::Lumeta {

// Beside a slot and its sprite: the sprite pulses while the slot's piece is held, and is hidden
// otherwise.
class SmartSlotPreviewer : public Component {
 public:
  void OnDraggableGrabbed(Draggable& draggable);
  void OnDraggableDropped(Draggable& draggable);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void Hide();

  Ref<Slot> _slot;
  Ref<SpriteRenderer> _spriteRenderer;
  float _maxPreviewFade = 0;
  float _minPreviewFade = 0;
  float _fadeDuration = 0;
  TweenHandle _pulse;
};

}  // namespace Korrelo::Lumeta
