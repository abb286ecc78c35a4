/*
 * Plays the maker's reactions and keeps two flags that decide which may interrupt which. Tap
 * yields to both flags and wrong yields to the main one, while right, action and fun start
 * regardless. A flag is raised at the call and dropped by a timer that runs beside the animation,
 * except for the final fun, which starts no timer.
 */
#include "games/game24/character_animation.h"

namespace Korrelo::Lumeta {
namespace {

using enum CharacterAnimationStages;

constexpr float kActionTimeScale = 1.15f;
constexpr float kWrongTimeScale = 1.5f;

}  // namespace

void CharacterAnimation::PlayIdleAnimation() {
  _animationView->PlayAnimation(*_characterSkeleton, AnimationName(idle), /*loop=*/true,
                                /*delay=*/0, /*trackIndex=*/0, /*time=*/1);
}

void CharacterAnimation::PlayTapAnimation(float delay) {
  if (_isMainAnimating || _isAnimating) return;
  _isAnimating = true;
  _audioController->PlayCharacterTapSound();
  React(tap, delay);
  SetTappableStatusToFalse(GetCharacterTapAnimationDuration());
}

void CharacterAnimation::PlayRightAnimation(float delay) {
  _isAnimating = true;
  _audioController->PlayCharacterRightSound();
  React(right, delay);
  SetTappableStatusToFalse(GetCharacterRightAnimationDuration() + delay);
}

void CharacterAnimation::PlayActionAnimation(float delay) {
  // Raised during the delay too: with a delay of 1 second and an action of 2, tap and wrong are
  // refused for 3 seconds.
  _isMainAnimating = true;
  CloseMouth();
  _audioController->PlayConstructingSound(delay);
  React(action, delay, kActionTimeScale);
  SetMainAnimationStatusToFalse(GetCharacterActionAnimationDuration() + delay);
}

void CharacterAnimation::PlayWrongAnimation(float delay) {
  if (_isMainAnimating) return;
  CloseMouth();
  _audioController->PlayCharacterWrongSound();
  // No flag is raised here, so a tap on the maker can cut this reaction short.
  React(wrong, delay, kWrongTimeScale);
}

void CharacterAnimation::PlayFunAnimation(bool loop, float delay, bool isFinal) {
  _isMainAnimating = true;
  _audioController->PlayCharacterFunSound();
  if (isFinal) {
    _animationView->PlayAnimation(*_characterSkeleton, AnimationName(fun), loop, /*delay=*/0,
                                  /*trackIndex=*/0, /*time=*/1);
    // Returns before the timer below, so this call leaves the main flag up.
    return;
  }
  React(fun, delay, /*timeScale=*/1, loop);
  SetMainAnimationStatusToFalse(GetCharacterFunAnimationDuration() + delay);
}

void CharacterAnimation::React(CharacterAnimationStages stage, float delay, float timeScale,
                               bool loop) {
  _animationView->PlayAnimation(*_characterSkeleton, AnimationName(stage), loop,
                                AnimationName(idle), /*followedAnimationLoop=*/true, delay,
                                timeScale);
}

Routine CharacterAnimation::DisableClickable(float delay) {
  co_await Seconds(delay);
  _isAnimating = false;
}

Routine CharacterAnimation::DisableClickableMain(float delay) {
  co_await Seconds(delay);
  _isMainAnimating = false;
}

void Game24::TapCharacter::OnPointerDown(const PointerEvent&) {
  // Only the short flag is tested here; PlayTapAnimation tests the main one, so the log line can
  // appear without a reaction.
  if (_characterAnimation->IsAnimating()) return;
  _characterAnimation->PlayTapAnimation(0);
  Log::Info("Character Tap Down");
}

}  // namespace Korrelo::Lumeta
