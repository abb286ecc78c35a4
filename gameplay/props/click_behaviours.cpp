#include "gameplay/props/click_behaviours.h"

#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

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
  SceneObject& moved = _rig ? *_rig : target;
  const Vec2 start = moved.LocalPosition();
  Run(Sequence()
          .Append(Tween::MoveLocal(moved, start + _movementDirection, _animationDuration / 2)
                      .Eased(_ease))
          .Append(Tween::MoveLocal(moved, start, _animationDuration / 2).Eased(_ease))
          .OnComplete([this] { Completed.Raise(); }));
}

void MoveRotateBehaviour::Rotate(SceneObject& target) {
  const Vec2 position = target.LocalPosition();
  const float rotation = target.LocalRotation();
  SceneObject& rig = target.GetScene().AddObject("Rig", position + _rotationAxisCenter);
  rig.SetParent(target.Parent(), Keep::LocalPose);
  target.SetParent(rig);
  _rig = rig;

  const auto putBack = [this, object = Ref(target), position, rotation] {
    object->SetParent(_rig->Parent());
    object->SetLocalPosition(position);
    object->SetLocalRotation(rotation);
    std::exchange(_rig, nullptr)->Destroy();
    Completed.Raise();
  };
  Run(Sequence()
          .Append(Tween::RotateLocal(rig, _zRotation, _animationDuration).Eased(_ease))
          .Append(Tween::RotateLocal(rig, 0, _animationDuration).Eased(_ease))
          .OnComplete(putBack));
}

void SpriteChangingBehaviour::Play(SceneObject&) {
  _isChanged = !_isChanged;
  _spriteRenderer->SetSprite(_isChanged ? _newSprite : _oldSprite);
  Completed.Raise();
}

}  // namespace Korrelo::Lumeta
