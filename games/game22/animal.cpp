/*
 * Plays an animal's animations and keeps the flag that decides whether a tap is taken. A tap sets
 * the flag for the length of its clip, while eating and fun set it with no timer to clear it.
 */
#include "games/game22/animal.h"

namespace Korrelo::Lumeta {

void AnimalAnimationManager::PlayIdleAnimation() { Play("idle", /*loop=*/true); }

void AnimalAnimationManager::PlayTapAnimation(float delay) {
  if (_isAnimating) return;
  _customSoundManager->PlaySound(_tapSound);
  SetStatusToAnimation(true);
  // Must follow the line above, which stops running routines and would cancel this countdown too.
  SetTappableStatusToFalse(GetClipDuration(_tapClip));
  if (_isSquirrel) _animalSkeleton->ClearAttachment("eye-cl");
  React("tap", delay);
}

// Leaves the flag as it is, so this reaction does not itself block taps.
void AnimalAnimationManager::PlayWrongAnimation(float delay) { React("wrong", delay); }

void AnimalAnimationManager::PlayEatingAnimation() {
  SetStatusToAnimation(true);
  Play("eating", /*loop=*/false);
}

void AnimalAnimationManager::PlayFunAnimation() {
  SetStatusToAnimation(true);
  Play("fun", /*loop=*/true);
}

void AnimalAnimationManager::SetStatusToAnimation(bool isAnimating) {
  // Otherwise the countdown of an earlier tap could clear the flag in the middle of eating.
  StopRoutines();
  _isAnimating = isAnimating;
}

Routine AnimalAnimationManager::DisableClickable(float delay) {
  co_await Seconds(delay);
  _isAnimating = false;
}

void AnimalAnimationManager::Play(const char* animation, bool loop) {
  _animationView->PlayAnimation(*_animalSkeleton, animation, loop, /*delay=*/0, /*trackIndex=*/0,
                                /*time=*/1);
}

void AnimalAnimationManager::React(const char* animation, float delay) {
  _animationView->PlayAnimation(*_animalSkeleton, animation, false, "idle", true, delay,
                                /*time=*/1);
}

}  // namespace Korrelo::Lumeta
