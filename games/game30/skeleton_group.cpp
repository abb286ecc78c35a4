/*
 * Scales a group of animals in and out and runs their rounds of taps and their meal. Timed steps
 * run on the group's button, and their callbacks point back at the group. A tap starts a round in
 * which the animals act in turn; a meal stops that round, waits for the eating to end and shrinks
 * the animals away. Both setup calls read durations from the first animal, so they must come
 * before the first tap or meal.
 */
#include "games/game30/skeleton_group.h"

#include "app/sound/common_audio_controller.h"
#include "engine/tween/tween.h"
#include "gameplay/characters/friends.h"
#include "gameplay/kit/milliseconds.h"
#include "games/game30/game30.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kLeavingDuration = 0.5f;

}  // namespace

void Game30SkeletonGroup::ShowSkeletons(float duration, bool enableColliders) {
  for (std::size_t i = 0; i < _skeletons.size(); ++i) {
    ScaleTo(*_skeletons[i], initScaleValue.at(i), duration, enableColliders);
  }
}

void Game30SkeletonGroup::HideSkeletons(float duration) {
  for (const auto& animal : _skeletons) ScaleTo(*animal, 0, duration, /*enableButton=*/true);
}

void Game30SkeletonGroup::ScaleTo(Skeleton& animal, float scale, float duration,
                                  bool enableButton) {
  _button->Run(Tween::Scale(animal.Object(), scale, duration).OnComplete([this, enableButton] {
    // The flag is read when the scaling ends, not when it starts, so a group that is fed while
    // still growing stays disabled.
    if (enableButton && !_isFed) EnableButtons(true);
  }));
}

void Game30SkeletonGroup::DisableTapButton() {
  _isFed = true;
  EnableButtons(false);
}

void Game30SkeletonGroup::SetupTapAnimation() {
  tapAnimDuration = _skeletons.at(0)->Duration("tap");
  _button->PointerDown = [this] { PlayTapAnimation(); };
}

void Game30SkeletonGroup::SetupEatingAnimation() {
  // The animations are queued back to back: 1 s of `fun` and 2 s of `eating` make a wait of 3 s.
  eatingAndFunAnimDuration = _skeletons.at(0)->Duration("fun") + _skeletons[0]->Duration("eating");
}

void Game30SkeletonGroup::PlayGroupIdleAnimation() {
  for (const auto& animal : _skeletons) StartIdling(*animal);
}

void Game30SkeletonGroup::PlayTapAnimation() {
  Log::Info("PLAY TAP ANIMATION");
  // A tap during a round is dropped, not saved up for later.
  if (_isPlaying) {
    Log::Info("IS PLAYING");
  } else {
    _tapping = _button->Run(TapInTurn());
  }
}

Routine Game30SkeletonGroup::TapInTurn() {
  _isPlaying = true;
  for (const auto& animal : _skeletons) {
    animal->Play("tap");
    CommonAudioController::PlaySound(_tapSound);
    const bool isLast = animal == _skeletons.back();
    // The last animal gets its whole tap animation before the round counts as over. With three
    // animals, a delay of 0.3 s and an animation of 1 s, the taps begin at 0, 0.3 and 0.6 s and
    // the round ends at 1.6 s.
    co_await WholeMilliseconds(isLast ? tapAnimDuration : Game30Controller::Instance->tapDelay);
    animal->Loop("idle");
  }
  _isPlaying = false;
}

void Game30SkeletonGroup::PlayEatingAnimation() {
  // A round of taps would end by setting them idle in the middle of their meal.
  _tapping.Stop();
  // The stopped routine no longer reaches the line that clears this.
  _isPlaying = false;
  _button->Run(EatAndLeave());
}

Routine Game30SkeletonGroup::EatAndLeave() {
  for (const auto& animal : _skeletons) {
    animal->Play("fun");
    animal->Queue("eating");
  }
  CommonAudioController::PlaySound(_funSound);
  CommonAudioController::PlaySound(_eatSound, _funSound.Length());
  co_await WholeMilliseconds(eatingAndFunAnimDuration);

  Log::Info("FINISHED");
  for (const auto& animal : _skeletons) {
    // Nothing waits for the shrinking, so the animals leave together, and the routine ends before
    // they are gone.
    _button->Run(Tween::Scale(animal->Object(), 0, kLeavingDuration).Eased(Ease::InSine));
    CommonAudioController::PlaySound(Game30Controller::Instance->_animalDisapppearSound);
  }
}

}  // namespace Korrelo::Lumeta
