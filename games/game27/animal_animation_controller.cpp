/*
 * Turns the bath game's events into sounds and skeleton animations for one bear. One-off actions
 * fall back to a looping idle, while bubbles, duck and foam run on separate tracks. Two flags,
 * both cleared by timed routines, hold back taps: one for a busy bear, one for an action that
 * closes an iteration. The posture, and with it the animation name, follows the game's iteration
 * count.
 */
#include "games/game27/animal_animation_controller.h"

#include <array>

#include "games/game27/game27.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

using enum AnimalBathAnimations;

enum Track { kBearTrack, kBubblesTrack, kDuckTrack, kFoamTrack };

// The enum value is the index, so the names must keep the enum's order: duck is 7 and gives
// "duck". A value past the end throws.
std::string NameOf(AnimalBathAnimations animation) {
  constexpr std::array kNames{"idle", "tap",     "right", "wrong", "fun",
                              "jump", "bubbles", "duck",  "foam"};
  return kNames.at(static_cast<std::size_t>(animation));
}

}  // namespace

void AnimalAnimationController::OnStart() {
  SetMainStatus(false);
  PlayOnTrack(kBearTrack, InPosture(idle), /*loop=*/true, 0);
}

// Both flags are raised for the length of the clip, so a tap cannot cut the action short.
void AnimalAnimationController::PlayActionAnimation(int iteration) {
  RefuseTapsFor(GetActionDuration(iteration));
  SetMainStatus(true);
  Run(SetMainStatusToFalse(GetActionDuration(iteration)));
  PlayThenIdle(_animationClips.at(iteration).Name(), 0);
}

void AnimalAnimationController::PlayTapAnimation(float delay) {
  if (_isMainPlaying || _isAnimating) return;
  RefuseTapsFor(IsStanding() ? GetCharacterTapStandAnimationDuration()
                             : GetCharacterTapAnimationDuration());
  _audioController->PlayTapSound();
  PlayThenIdle(InPosture(tap), delay);
}

// Looks at neither flag and raises none, so it plays for a busy bear as well and does not hold off
// taps.
void AnimalAnimationController::PlayRightAnimation(float delay) {
  _audioController->PlayRightSound();
  PlayThenIdle(InPosture(right), delay);
}

void AnimalAnimationController::PlayWrongAnimation(float delay) {
  _audioController->PlayWrongSound();
  PlayThenIdle(InPosture(wrong), delay);
}

void AnimalAnimationController::PlayJumpAnimation(float delay) {
  // Checks the busy flag alone, so the caller must clear that flag if the jump has to follow
  // straight after an action.
  if (_isAnimating) return;
  RefuseTapsFor(GetCharacterTapAnimationDuration());
  _audioController->PlayJumpSound();
  _animationView->PlayAnimation(*_skeletonAnimation, NameOf(jump), /*loop=*/false,
                                NameOf(idle) + _suffex,
                                /*followedAnimationLoop=*/true, delay, /*time=*/1);
}

// Loops with no idle queued behind it, so the bear keeps at it until something else takes the
// track.
void AnimalAnimationController::PlayFunAnimation() {
  _audioController->PlayFunSound();
  PlayOnTrack(kBearTrack, NameOf(fun), /*loop=*/true, 0);
}

void AnimalAnimationController::PlayBubbleAnimation() {
  PlayOnTrack(kBubblesTrack, NameOf(bubbles), /*loop=*/false, 0);
}

void AnimalAnimationController::PlayDuckAnimation(float delay, bool loop) {
  PlayOnTrack(kDuckTrack, NameOf(duck) + _duckSuffex, loop, delay);
}

void AnimalAnimationController::PlayFoamAnimation(float delay, bool loop) {
  PlayOnTrack(kFoamTrack, NameOf(foam), loop, delay);
}

Routine AnimalAnimationController::SetTappableStatusToFalse(float seconds) {
  co_await Seconds(seconds);
  SetStatusToAnimation(false);
}

Routine AnimalAnimationController::SetMainStatusToFalse(float seconds) {
  co_await Seconds(seconds);
  SetMainStatus(false);
}

// The posture changes with the count, not with the jump: during the sponge round the bear still
// sits, and it counts as standing as soon as the count moves on.
bool AnimalAnimationController::IsStanding() const {
  return _game27Controller->GetIterationCount() > Game27::kSponges;
}

std::string AnimalAnimationController::InPosture(AnimalBathAnimations animation) const {
  return NameOf(animation) + (IsStanding() ? _suffex : "");
}

void AnimalAnimationController::PlayThenIdle(std::string animation, float delay) {
  _animationView->PlayAnimation(*_skeletonAnimation, std::move(animation), /*loop=*/false,
                                InPosture(idle),
                                /*followedAnimationLoop=*/true, delay, /*time=*/1);
}

void AnimalAnimationController::PlayOnTrack(int track, std::string animation, bool loop,
                                            float delay) {
  _animationView->PlayAnimation(*_skeletonAnimation, std::move(animation), loop, delay, track,
                                /*time=*/1);
}

void AnimalAnimationController::RefuseTapsFor(float seconds) {
  SetStatusToAnimation(true);
  // An older wait would clear the flag too early. If a 1 second refusal starts at 0 and a 3 second
  // one at 0.5, the first would reopen taps at 1 instead of 3.5.
  _tapRefusal.Stop();
  _tapRefusal = Run(SetTappableStatusToFalse(seconds));
}

void TapAnimal::OnPointerDown(const PointerEvent&) {
  if (_animalAnimationController->GetAnimatingStatus()) return;
  _animalAnimationController->PlayTapAnimation(0);
  Log::Info("Animal Tap Down");
}

}  // namespace Korrelo::Lumeta
