#pragma once

#include <string>

#include "engine/input/handlers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace Korrelo {
class Skeleton;
struct AnimationEntry;
}  // namespace Korrelo

// Props that answer a tap. Each needs a collider on or below its object. Its sound is the name of
// an effect, or blank for none; a target that is left empty is the prop's own object.
namespace Korrelo::Lumeta {

// Plays a skeleton's tap animation. Left alone, it alternates between its idle and final ones.
class TapAnimation : public Component, public PointerDownHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { Play(); }
  // Ignored while the previous tap is still being answered.
  void Play();
  // A fish may be tapped again after a moment, even in mid-animation.
  Task<> TurnOnTap();
  void OnAnimationComplete(const AnimationEntry& entry);

  std::string _sound;
  Ref<SceneObject> _target;
  float _animationsDelay = 3;
  std::string _tapAnimationName = "tap";
  std::string _idleAnimationName = "idle";
  std::string _finalAnimationName = "final";
  bool _isFish = false;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void TakeSkeleton();
  Routine IdleCycle();
  void Rearm();

  Ref<Skeleton> _skeletonAnimation;
  RunHandle _idleCycle;
  bool _isBehaviourActive = false;
};

// Jumps once in place.
class TapFlower : public Component, public PointerDownHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { PlayJump(_target ? *_target : Object()); }
  // Ignored during a jump.
  void PlayJump(SceneObject& target);

  Ease _ease = Ease::Linear;
  float _jumpPower = 0.5f;
  float _jumpDuration = 0.4f;
  std::string sfxOnClickName;
  Ref<SceneObject> _target;

 protected:
  void OnEnable() override { _isBehaviourActive = false; }

 private:
  bool _isBehaviourActive = false;
};

// Switches between two sprites.
class LampClick : public Component, public PointerDownHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { ChangeSprite(); }
  void ChangeSprite();

  bool _isChanged = false;
  Sprite _oldSprite;
  Sprite _newSprite;
  Ref<SpriteRenderer> _spriteRenderer;
  std::string _sfxOnClickName;

 protected:
  void OnCreate() override;
};

}  // namespace Korrelo::Lumeta
