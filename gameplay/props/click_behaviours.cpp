#include "gameplay/props/click_behaviours.h"

#include "gameplay/props/prop_motions.h"

namespace Korrelo::Lumeta {

void JumpBehaviour::Play(SceneObject& target) {
  Run(Tween::JumpLocal(target, target.LocalPosition(), _jumpPower, 1, _jumpDuration)
          .Eased(_ease)
          .OnComplete([this] { Completed.Raise(); }));
}

void SqueezeBehaviour::Play(SceneObject& target) {
  Run(Sequence()
          .Append(Tween::Scale(target, 1 - _squeezePower, _squeezeDuration))
          .Append(Tween::Scale(target, 1, _squeezeDuration).Eased(_ease))
          .OnComplete([this] { Completed.Raise(); }));
}

void MoveRotateBehaviour::Play(SceneObject& target) {
  // The move ends first and frees the prop, so a tap can come while it still hangs on its rig. A
  // second rig would take the tilted pose for the one at rest.
  if (_isRotating && !_rig) Rotate(target);
  if (_isMoving) Move(target);
  if (!_isRotating && !_isMoving) Completed.Raise();
}

void MoveRotateBehaviour::Move(SceneObject& target) {
  // With a rig it is the rig that moves, since the object may leave it in mid-move.
  Run(PropMotions::OutAndBack(_rig ? *_rig : target, _movementDirection, _animationDuration, _ease)
          .OnComplete([this] { Completed.Raise(); }));
}

void MoveRotateBehaviour::Rotate(SceneObject& target) {
  _rig = PropMotions::HangOnRig(target, _rotationAxisCenter);
  Run(PropMotions::SwingOnRig(target, _zRotation, _animationDuration, _ease).OnComplete([this] {
    _rig = nullptr;
    Completed.Raise();
  }));
}

void SpriteChangingBehaviour::Play(SceneObject&) {
  _isChanged = !_isChanged;
  _spriteRenderer->SetSprite(_isChanged ? _newSprite : _oldSprite);
  Completed.Raise();
}

}  // namespace Korrelo::Lumeta
