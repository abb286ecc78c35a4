/*
 * Animates props at a tap, one run at a time. A BeachProp builds its chain of tweens around its
 * present angle, while a MoveBox goes back and forth between two places fixed at the start. In
 * both, a flag blocks further taps until the sequence completes.
 */
#include "games/game04/beach_props.h"

#include "gameplay/props/prop_motions.h"

namespace Korrelo::Lumeta {

void BeachProp::OnPointerDown(const PointerEvent&) {
  if (!_isBusy) TapOnObject();
}

void BeachProp::TapOnObject() {
  _isBusy = true;
  _audioSource->PlayOverlapping(Sound());
  // The angle is read while the prop is at rest. Read in mid-swing, it would become the new
  // resting angle and leave the prop crooked.
  Run(Chain(Object().Rotation()).OnComplete([this] { _isBusy = false; }));
}

Tween BoxRightlAnimationG4::Chain(float old) const {
  // The relative moves of -1 and 1 cancel out, so repeated taps do not shift the box.
  return Sequence()
      .Append(Tween::MoveX(Object(), -1, 0.5f).Relative())
      .Append(Tween::Rotate(Object(), old + 15, 0.4f))
      .Append(Tween::Rotate(Object(), old, 0.5f))
      .Append(Tween::MoveX(Object(), 1, 0.5f).Relative());
}

Tween RopeAnimationG4::Chain(float old) const {
  // `share` is a part of _angle to either side of rest. With rest at 0, an angle of 20 and an
  // unturned parent, the rope goes to 20, -20, 10, -9, 0, -3 and 0.
  const auto swing = [&](float share, float seconds) {
    return Tween::Rotate(Object(), old + share * _angle, seconds).Eased(Ease::Linear);
  };
  return Sequence()
      .Append(swing(1, 0.25f))
      .Append(Tween::RotateLocal(Object(), old - _angle, 0.5f).Eased(Ease::Linear))
      .Append(swing(0.5f, 0.3f))
      .Append(swing(-0.45f, 0.15f))
      .Append(swing(0, 0.15f))
      .Append(swing(-0.15f, 0.1f))
      .Append(swing(0, 0.05f));
}

Tween ShovelAnimationG4::Chain(float old) const {
  return Sequence()
      .Append(Tween::RotateLocal(Object(), old - 15, 0.4f))
      .Append(Tween::RotateLocal(Object(), old, 0.5f));
}

Tween UmbrellaAnimationG4::Chain(float old) const {
  return Sequence()
      .Append(Tween::Rotate(Object(), old + _angle, 0.5f).Eased(Ease::Linear))
      .Append(Tween::RotateLocal(Object(), old - _angle, 0.7f).Eased(Ease::Linear))
      .Append(Tween::Rotate(Object(), old, 0.35f).Eased(Ease::Linear));
}

void MoveBox::OnStart() {
  // Kept from the start, so that each run returns to the same place.
  _oldPos = Object().LocalPosition();
  _destination = _oldPos + _movementDirection;
}

void MoveBox::PlayJump() {
  if (std::exchange(_isBehaviourActive, true)) return;
  PropMotions::PlaySound(sfxOnClickName);
  DoMoveAnimation();
}

void MoveBox::DoMoveAnimation() {
  Run(Sequence()
          .Append(Tween::MoveLocal(Object(), _destination, _animationDuration / 2).Eased(_ease))
          .Append(Tween::MoveLocal(Object(), _oldPos, _animationDuration / 2).Eased(_ease))
          .OnComplete([this] { _isBehaviourActive = false; }));
}

}  // namespace Korrelo::Lumeta
