/*
 * Plays the pointing hand's gestures on the one hand that OnCreate registers in Instance. The
 * static calls turn their arguments into a list of gestures and give it to Show, which starts the
 * coroutine Perform on the registered hand. Perform works through the list one tween at a time and
 * holds _isBusy until the last has ended.
 */
#include "gameplay/hints/hint_controller.h"

#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kTapStepDuration = 0.35f;
constexpr float kPressedScale = 0.9f;

}  // namespace

void HintController::OnCreate() {
  Instance = this;
  if (!hintSpriteRenderer) hintSpriteRenderer = Object().Require<SpriteRenderer>();
}

void HintController::ShowHint(Stop from, Stop to, float showHideDuration, float moveDuration) {
  Show({{{from, to}, showHideDuration, moveDuration}});
}

void HintController::ShowHintInOnePoinWitoutMoving(Vec2 point) {
  // With a single stop the slide loop in Perform is not entered, so slideDuration can keep its
  // default of 0.
  Show({{{point}, kTapStepDuration}});
}

void HintController::ShowHintInTwoPoinWitoutMoving(Vec2 first, Vec2 second) {
  Show({{{first}, kTapStepDuration}, {{second}, kTapStepDuration}});
}

void HintController::ShowHintZigZag(Stop from, Stop first, Stop second, Stop final,
                                    float showHideDuration, float moveDuration) {
  // Four stops make three legs, so each gets a third of the time: 1.5 in all gives 0.5 a leg.
  Show({{{from, first, second, final}, showHideDuration, moveDuration / 3}});
}

void HintController::HideHint() {
  // Only the picture is switched off. Perform runs on to its end with _isBusy set, so a new
  // request is still dropped until then.
  if (Instance) Instance->hintSpriteRenderer->SetEnabled(false);
}

void HintController::Show(std::vector<Gesture> gestures) {
  if (Instance && !Instance->_isBusy) Instance->Run(Instance->Perform(std::move(gestures)));
}

// Takes the list by value, so that the coroutine's frame keeps it alive across the awaits after
// Show has returned.
Task<> HintController::Perform(std::vector<Gesture> gestures) {
  _isBusy = true;
  hintSpriteRenderer->SetEnabled(true);
  hintSpriteRenderer->SetColor(kWhite.WithAlpha(0));
  for (const auto& [stops, stepDuration, slideDuration] : gestures) {
    Object().SetPosition(stops.front().Position());
    // Each gesture spends stepDuration four times, on fading in, pressing, letting go and fading
    // out. A tap at 0.35 takes about 1.4, and a drag with one slide of 1.5 about 2.9.
    co_await Tween::Fade(*hintSpriteRenderer, 1, stepDuration);
    co_await Tween::Scale(hintSpriteRenderer->Object(), kPressedScale, stepDuration);
    for (std::size_t next = 1; next < stops.size(); ++next) {
      co_await Tween::Move(Object(), stops[next].Position(), slideDuration);
    }
    co_await Tween::Scale(hintSpriteRenderer->Object(), 1, stepDuration);
    co_await Tween::Fade(*hintSpriteRenderer, 0, stepDuration);
  }
  hintSpriteRenderer->SetEnabled(false);
  _isBusy = false;
}

}  // namespace Korrelo::Lumeta
