#pragma once

#include "engine/skeleton/skeleton.h"
#include "gameplay/characters/animation_view.h"
#include "gameplay/characters/character_animation_stages.h"
#include "gameplay/characters/tap_mechanics.h"
#include "gameplay/tap_audio/audio_controller.h"

namespace Korrelo::Lumeta {

// The toy maker. Each reaction starts after `delay` seconds and is followed by "idle".
class CharacterAnimation : public Component {
 public:
  Ref<AnimationView> _animationView;
  Ref<Skeleton> _characterSkeleton;
  // For their lengths.
  AnimationRef _rightAnimationClip;
  AnimationRef _wrongAnimationClip;
  AnimationRef _actionAnimationClip;
  AnimationRef _tapAnimationClip;
  AnimationRef _funAnimationClip;
  Ref<Game24::AudioController> _audioController;

  void PlayIdleAnimation();
  // Gives way to all but "wrong".
  void PlayTapAnimation(float delay);
  void PlayRightAnimation(float delay);
  void PlayActionAnimation(float delay);
  // Gives way to a main animation.
  void PlayWrongAnimation(float delay);
  // A final one starts at once, and nothing follows it.
  void PlayFunAnimation(bool loop, float delay, bool isFinal);

  // A short reaction, "tap" or "right", is playing.
  bool IsAnimating() const { return _isAnimating; }
  bool GetAnimatingStatus() const { return _isAnimating; }
  void SetStatusToAnimation(bool isAnimating) { _isAnimating = isAnimating; }
  void SetTappableStatusToFalse(float seconds) { Run(DisableClickable(seconds)); }
  Routine DisableClickable(float delay);

  // "action" or "fun" is playing, or about to.
  bool IsMainAnimating() const { return _isMainAnimating; }
  void SetMainAnimationStatus(bool isAnimating) { _isMainAnimating = isAnimating; }
  void SetMainAnimationStatusToFalse(float seconds) { Run(DisableClickableMain(seconds)); }
  Routine DisableClickableMain(float delay);

  float GetCharacterRightAnimationDuration() const { return _rightAnimationClip.Duration(); }
  float GetCharacterWrongAnimationDuration() const { return _wrongAnimationClip.Duration(); }
  float GetCharacterActionAnimationDuration() const { return _actionAnimationClip.Duration(); }
  float GetCharacterTapAnimationDuration() const { return _tapAnimationClip.Duration(); }
  float GetCharacterFunAnimationDuration() const { return _funAnimationClip.Duration(); }

 private:
  void React(CharacterAnimationStages stage, float delay, float timeScale = 1, bool loop = false);
  void CloseMouth() { _characterSkeleton->SetAttachment("mouth", "mouth-cl"); }

  bool _isAnimating = false;
  bool _isMainAnimating = false;
};

namespace Game24 {

class TapCharacter : public Component, public TapMechanics {
 public:
  Ref<CharacterAnimation> _characterAnimation;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { Log::Info("Character Tap Up"); }

 private:
  void OnStart() override { _characterAnimation->PlayIdleAnimation(); }
};

}  // namespace Game24
}  // namespace Korrelo::Lumeta
