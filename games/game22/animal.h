#pragma once

#include "engine/input/handlers.h"
#include "engine/skeleton/skeleton.h"
#include "gameplay/characters/animation_view.h"
#include "games/game22/custom_sound_manager.h"

namespace Korrelo::Lumeta {

// Plays an animal's reactions. Delays are in seconds.
class AnimalAnimationManager : public Component {
 public:
  Ref<Skeleton> _animalSkeleton;
  Ref<AnimationView> _animationView;
  // Only their lengths are read.
  AnimationRef _tapClip;
  AnimationRef _eatingClip;
  Ref<CustomSoundManager> _customSoundManager;
  AudioClip _tapSound;
  bool _isSquirrel = false;

  void PlayIdleAnimation();
  void PlayTapAnimation(float delay);
  void PlayWrongAnimation(float delay);
  // After either of these two it ignores taps for good.
  void PlayEatingAnimation();
  void PlayFunAnimation();

  static float GetClipDuration(const AnimationRef& clip) { return clip.Duration(); }
  float GetEatingClipDuration() const { return GetClipDuration(_eatingClip); }

  // It takes taps again after the delay.
  void SetTappableStatusToFalse(float delay) { Run(DisableClickable(delay)); }
  // Overrules such a delay that is still running.
  void SetStatusToAnimation(bool isAnimating);
  bool GetAnimatingStatus() const { return _isAnimating; }

 private:
  Routine DisableClickable(float delay);
  void Play(const char* animation, bool loop);
  void React(const char* animation, float delay);

  // While set, it ignores taps.
  bool _isAnimating = false;
};

class AnimalInteraction : public Component, public PointerDownHandler {
 public:
  Ref<AnimalAnimationManager> _animalAnimation;

  void OnPointerDown(const PointerEvent&) override { _animalAnimation->PlayTapAnimation(0); }

 private:
  void OnStart() override { _animalAnimation->PlayIdleAnimation(); }
};

}  // namespace Korrelo::Lumeta
