/*
 * Plays a character's reactions and decides when a tap may start one. Tap and cloud raise
 * _isAnimating and leave ClearStatus to lower it after the length of their clip, while right and
 * wrong do not touch the flag.
 */
#include "games/game28/character_animation_ui.h"

namespace Korrelo::Lumeta {

namespace {

using Stage = CharacterAnimationStages;

}  // namespace

void CharacterAnimationUI::PlayIdleAnimation() {
  _animationView->PlayAnimation(*_characterSkeleton, AnimationName(Stage::idle), /*loop=*/true,
                                /*delay=*/0, /*time=*/1);
}

void CharacterAnimationUI::PlayTapAnimation(float delay) {
  if (_isAnimating) return;
  _isAnimating = true;
  SetTappableStatusToFalse(GetAnimationClipDuration(_tapAnimationClip));
  _audioController->PlayCharacterTapSound();
  React(Stage::tap, delay);
}

void CharacterAnimationUI::PlayRightAnimation(float delay) {
  // The mouth is swapped before the reaction is started, even when that has a delay.
  _characterSkeleton->SetAttachment("mouth", "mouth-cl");
  React(Stage::right, delay);
}

void CharacterAnimationUI::PlayWrongAnimation(float delay) {
  _audioController->PlayCharacterWrongSound();
  React(Stage::wrong, delay);
}

void CharacterAnimationUI::PlayCloudAnimation(float delay) {
  // Unlike a tap, this does not look at the flag first: a wish plays over a tap, and then holds
  // off further taps.
  _isAnimating = true;
  _audioController->PlayCloudCharacterSound();
  SetTappableStatusToFalse(GetCloudAnimation());
  React(Stage::cloud, delay);
}

// The looping idle is queued together with the reaction, so no caller has to bring the character
// back to it.
void CharacterAnimationUI::React(Stage stage, float delay) {
  _animationView->PlayAnimation(*_characterSkeleton, AnimationName(stage), /*loop=*/false,
                                AnimationName(Stage::idle), /*followedAnimationLoop=*/true, delay);
}

Routine CharacterAnimationUI::ClearStatus(float delay) {
  co_await Seconds(delay);
  _isAnimating = false;
}

void Game28::TapCharacter::OnPointerDown(const PointerEvent&) {
  Log::Info("Character Tap Down");
  _characterAnimationUI->PlayTapAnimation(0);
}

}  // namespace Korrelo::Lumeta
