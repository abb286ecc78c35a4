/*
 * Runs two independent timelines, one for Korrelo's reactions and one for his bubble. Each has a
 * single routine handle, and starting something new stops what was waiting there, so an older step
 * cannot interfere with a newer one.
 */
#include "games/game28/game28_korrelo_controller.h"

#include "app/sound/common_audio_controller.h"
#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kInnerItemScale = 0.72f;

}  // namespace

void Game28KorreloController::PlayTapAnimation() {
  if (!isAnimationBusy) React("tap", _korreloTapSound, _tapAnimationDuration);
}

void Game28KorreloController::PlayWrongAnimation() {
  if (!isAnimationBusy) React("wrong", _korreloWrongSound, _wrongAnimationDuration);
}

void Game28KorreloController::React(std::string_view animation, AudioClip sound, float duration) {
  isAnimationBusy = true;
  CommonAudioController::PlaySound(sound);
  _korrelo->Play(animation);
  // The return to idle counts from the latest reaction. If "right" cuts into a tap after 1 second,
  // he is busy until 1 + 1.833 = 2.833, and the tap's own end at 1.933 is dropped.
  AddDelayAction(duration, [this] {
    isAnimationBusy = false;
    PlayIdleAnimation();
  });
}

void Game28KorreloController::AddDelayAction(float delay, std::function<void()> action) {
  _delayRoutine.Stop();
  _delayRoutine = Run(DelayActionRoutine(delay, std::move(action)));
}

// The action is taken by value so that it lives in the routine through the wait, after the caller
// has returned.
Routine Game28KorreloController::DelayActionRoutine(float delay, std::function<void()> action) {
  co_await Seconds(delay);
  action();
}

void Game28KorreloController::ShowNewBubble(Sprite sprite) {
  _bubbleRoutine.Stop();
  _bubbleRoutine = Run(OpenBubble(std::move(sprite)));
  PlayWatchBubbleAnimation();
}

// A quick child grants the wish while the bubble still opens. Were that to go on, the old picture
// would be left in it for the next wish.
void Game28KorreloController::HideBubble() {
  _bubbleRoutine.Stop();
  _bubbleRoutine = Run(CloseBubble());
}

Routine Game28KorreloController::OpenBubble(Sprite sprite) {
  co_await Tween::Scale(*_bubble, 1, _bubbleScaleDuration);
  // The picture is changed between the two tweens, when CloseBubble has already shrunk the old one
  // to nothing.
  _bubbleInnerItem->SetSprite(sprite);
  co_await Tween::Scale(_bubbleInnerItem->Object(), kInnerItemScale, _bubbleInnerItemScaleDuration);
}

// The reverse of opening: the picture goes first, then the bubble, 1 second in all by default.
Routine Game28KorreloController::CloseBubble() {
  co_await Tween::Scale(_bubbleInnerItem->Object(), 0, _bubbleInnerItemScaleDuration);
  co_await Tween::Scale(*_bubble, 0, _bubbleScaleDuration);
}

}  // namespace Korrelo::Lumeta
