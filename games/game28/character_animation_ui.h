#pragma once

#include "engine/skeleton/ui_skeleton.h"
#include "gameplay/characters/animation_view.h"
#include "gameplay/characters/character_animation_stages.h"
#include "gameplay/characters/tap_mechanics.h"
#include "gameplay/tap_audio/audio_controller.h"

namespace Korrelo::Lumeta {

// A character on a canvas, for colouring by taps. Each reaction starts after `delay` seconds and is
// followed by "idle".
class CharacterAnimationUI : public Component {
 public:
  Ref<AnimationView> _animationView;
  Ref<UiSkeleton> _characterSkeleton;
  // For their lengths.
  AnimationRef _tapAnimationClip;
  AnimationRef _cloudAnimationClip;
  AnimationRef _rightAnimationClip;
  Ref<Game24::AudioController> _audioController;

  void PlayIdleAnimation();
  // Ignored during a tap or a wish.
  void PlayTapAnimation(float delay);
  void PlayRightAnimation(float delay);
  void PlayWrongAnimation(float delay);
  void PlayCloudAnimation(float delay);

  void SetStatusToAnimation(bool isAnimating) { _isAnimating = isAnimating; }
  void SetTappableStatusToFalse(float seconds) { Run(ClearStatus(seconds)); }
  static float GetAnimationClipDuration(const AnimationRef& clip) { return clip.Duration(); }
  float GetRightAnimation() const { return _rightAnimationClip.Duration(); }
  float GetCloudAnimation() const { return _cloudAnimationClip.Duration(); }

 private:
  void React(CharacterAnimationStages stage, float delay);
  Routine ClearStatus(float delay);

  bool _isAnimating = false;
};

namespace Game28 {

class TapCharacter : public Component, public TapMechanics {
 public:
  Ref<CharacterAnimationUI> _characterAnimationUI;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { Log::Info("Character Tap Up"); }

 private:
  void OnStart() override { _characterAnimationUI->PlayIdleAnimation(); }
};

}  // namespace Game28
}  // namespace Korrelo::Lumeta
