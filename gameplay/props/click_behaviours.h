#pragma once

#include "engine/core/event.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"

// The ways in which a prop answers a tap. Durations are in seconds.
namespace Korrelo::Lumeta {

class ClickBehaviour : public Owner {
 public:
  Event<> Completed;

  virtual void Play(SceneObject& target) = 0;
};

class JumpBehaviour final : public ClickBehaviour {
 public:
  JumpBehaviour(Ease ease, float duration, float power)
      : _ease(ease), _jumpDuration(duration), _jumpPower(power) {}
  void Play(SceneObject& target) override;

 private:
  Ease _ease;
  float _jumpDuration;
  float _jumpPower;
};

// For an object whose scale at rest is 1.
class SqueezeBehaviour final : public ClickBehaviour {
 public:
  SqueezeBehaviour(Ease ease, float duration, float power)
      : _ease(ease), _squeezeDuration(duration), _squeezePower(power) {}
  void Play(SceneObject& target) override;

 private:
  Ease _ease;
  float _squeezeDuration;
  float _squeezePower;
};

// Out and back, turning about a point beside the object, or both. Each of the two completes.
class MoveRotateBehaviour final : public ClickBehaviour {
 public:
  MoveRotateBehaviour(Ease ease, float duration, Vec2 direction, Vec2 axisCenter, float zRotation)
      : _animationDuration(duration),
        _ease(ease),
        _isMoving(Length(direction) > 0),
        _isRotating(zRotation > 0),
        _movementDirection(direction),
        _rotationAxisCenter(axisCenter),
        _zRotation(zRotation) {}
  void Play(SceneObject& target) override;

 private:
  void Move(SceneObject& target);
  void Rotate(SceneObject& target);

  float _animationDuration;
  Ease _ease;
  bool _isMoving;
  bool _isRotating;
  Vec2 _movementDirection;
  Vec2 _rotationAxisCenter;
  float _zRotation;
  Ref<SceneObject> _rig;
};

// Each tap shows the other of two sprites.
class SpriteChangingBehaviour final : public ClickBehaviour {
 public:
  SpriteChangingBehaviour(SpriteRenderer& renderer, Sprite newSprite)
      : _oldSprite(renderer.GetSprite()),
        _newSprite(std::move(newSprite)),
        _spriteRenderer(renderer) {}
  void Play(SceneObject& target) override;

 private:
  bool _isChanged = false;
  Sprite _oldSprite;
  Sprite _newSprite;
  Ref<SpriteRenderer> _spriteRenderer;
};

}  // namespace Korrelo::Lumeta
