/*
 * Runs one toy from fade-in to shrinking away as a chain of coroutines. After the fade it asks for
 * a part; a tap with the matching name leads through the build-in to the next request, while
 * another name may get a refusal and leaves the same part wanted. After the last part come the
 * final animation, the shrinking and the controller's next stage. The counter points at the wanted
 * part, and taps count only while a part is wanted.
 */
#include "games/game24/base_skeleton_game.h"

#include "engine/tween/tween.h"
#include "gameplay/props/prop_motions.h"
#include "games/game24/game24_controller.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kHalfPulseDuration = 0.25f;
constexpr float kWobbleDegrees = 5;
constexpr float kFittingTimeScale = 1.5f;

}  // namespace

// The wait is as long as the fade, so the first request comes when the toy has appeared. Shuffling
// has to come before it, because the counter indexes the list in its final order.
Routine BaseSkeletonGame::StartGameStage() {
  Fade();
  ShuffleObjects();
  co_await Seconds(_baseSkeletonGameData.GetFadeDuration());
  AskForPart();
}

void BaseSkeletonGame::Fade() {
  Run(Tween::Fade(*_iterationSkeleton, 1, _baseSkeletonGameData.GetFadeDuration()));
}

void BaseSkeletonGame::ShuffleObjects() {
  if (_iteration.IsShuffle()) _iteration.Shuffle();
}

void BaseSkeletonGame::AskForPart() {
  // Must be set by the time EnableClick ends, because OpenTaps copies it. With the default times
  // the bubble is full-grown after 0.35 seconds and taps open after 0.4.
  _isPartWanted = true;
  _game24Controller->ArmHintAfter(0);
  _audioController->PlayBubbleAppear();
  Run(_bubbleViewSpriteRenderer->ShowBubble(_iteration.GetSprite(_gameStageCounter), 0));
  Run(EnableClick(_baseSkeletonGameData.GetShowBubbleDuration()));
}

Routine BaseSkeletonGame::EnableClick(float delay) {
  co_await Seconds(delay);
  OpenTaps();
}

std::string BaseSkeletonGame::GetCurrentSpriteName() const {
  // After the fourth of four parts the counter is 4, and the bounds-checked GetSprite would throw.
  if (_gameStageCounter >= _iteration.GetIterationsCount()) return {};
  return _iteration.GetSprite(_gameStageCounter).Name();
}

void BaseSkeletonGame::TapActions(const std::string& tappedName, SceneObject& tapped,
                                  std::function<void()> whenAccepted) {
  if (!isClickable) return;
  Log::Info("tappedObjectName: {}", tappedName);
  Log::Info("_iteration.GetSprite(_gameStageCounter).name: {}", GetCurrentSpriteName());
  if (tappedName == GetCurrentSpriteName()) {
    Run(BuildIn(tapped, std::move(whenAccepted)));
  } else if (!_characterAnimation->IsMainAnimating()) {
    Refuse(tapped);
  }
}

Routine BaseSkeletonGame::BuildIn(Ref<SceneObject> tapped, std::function<void()> whenAccepted) {
  _audioController->PlayTapSound();
  // Cleared before the first wait, so a second tap during the half-second pulse is ignored and a
  // late EnableClick copies false.
  isClickable = _isPartWanted = false;
  co_await Sequence()
      .Append(Tween::Scale(*tapped, kPulseScale, kHalfPulseDuration))
      .Append(Tween::Scale(*tapped, 1, kHalfPulseDuration));

  whenAccepted();
  _game24Controller->TurnOffClickableUIElement(tapped->Name());
  _characterAnimation->PlayRightAnimation(0);
  _audioController->PlayBubbleDisappear();
  _bubbleViewSpriteRenderer->HideSprite();

  // The action waits behind the right reaction: if that lasts 1 second and the action 2, the next
  // part is asked for 3 seconds from here.
  const float rejoicing = _characterAnimation->GetCharacterRightAnimationDuration();
  _characterAnimation->PlayActionAnimation(rejoicing);
  PlayOnToy(_iteration.GetAnimationName(_gameStageCounter), rejoicing, kFittingTimeScale);
  Run(MoveToNextStage(rejoicing));
}

void BaseSkeletonGame::Refuse(SceneObject& tapped) {
  _audioController->PlayTapSound();
  RotateWhenWrong(tapped);
  _characterAnimation->PlayWrongAnimation(0);
  const float wondering = _characterAnimation->GetCharacterWrongAnimationDuration();
  Run(EnableClick(wondering));
  _game24Controller->ArmHintAfter(wondering);
}

void BaseSkeletonGame::RotateWhenWrong(SceneObject& object) {
  KillTweens(object);
  Run(PropMotions::Wobble(object, object.Rotation(), -kWobbleDegrees).OnComplete([this] {
    OpenTaps();
  }));
}

Routine BaseSkeletonGame::MoveToNextStage(float delay) {
  co_await Seconds(delay + _characterAnimation->GetCharacterActionAnimationDuration());
  if (++_gameStageCounter < _iteration.GetIterationsCount()) {
    AskForPart();
  } else {
    FinalAnimation();
    Run(ScaleDownSkeleton(finalAnimationClip.Duration()));
  }
}

void BaseSkeletonGame::FinalAnimation() {
  _characterAnimation->PlayFunAnimation(/*loop=*/false, /*delay=*/0, /*isFinal=*/false);
  PlayOnToy(finalAnimationClip.Name(), /*delay=*/0, /*timeScale=*/1);
}

Routine BaseSkeletonGame::ScaleDownSkeleton(float delay) {
  co_await Seconds(delay);
  // Raised before StartNextIteration moves on, so subscribers still find this stage as the current
  // one.
  Leaving.Raise();
  co_await Tween::Scale(_iterationSkeleton->Object(), 0, _baseSkeletonGameData.GetScaleDuration());
  _iterationSkeleton->Object().SetActive(false);
  _game24Controller->StartNextIteration();
}

void BaseSkeletonGame::PlayOnToy(const std::string& animation, float delay, float timeScale) {
  _animationView->PlayAnimation(*_iterationSkeleton, animation, /*loop=*/false, delay,
                                /*trackIndex=*/0, timeScale);
}

}  // namespace Korrelo::Lumeta
