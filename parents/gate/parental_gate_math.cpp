/*
 * Takes the pop-up from Show to the caller's action. Show resets whatever was going on, draws a
 * task and lets the panel fly in. A typed answer then leads to LetThrough or AskAgain, and
 * closing, dismissal or a vanished asker to ClosePopup. These steps are coroutines that share one
 * handle, so Begin stops the current one before it keeps the next. Touch on the panel is off while
 * a step runs, and ClosePopup calls the success or the failure action at its very end.
 */
#include "parents/gate/parental_gate_math.h"

#include "app/back_key/escape_button_click_handler.h"
#include "app/environment/context.h"
#include "app/native/my_native_bindings.h"
#include "app/screen/screen_utils.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/random.h"
#include "engine/device/screen.h"
#include "engine/localization/localized_text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_tween.h"
#include "parents/gate/math_controller.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

// The screen's short side in canvas units.
constexpr float kTabletSide = 1170;
// The panel is 880 units wide, so in portrait it has 30 units free on either side.
constexpr float kPhoneSide = 940;

constexpr float kFadeTime = 0.1f;
constexpr float kFlyInTime = 0.7f;
constexpr float kFlyOutTime = 0.5f;
constexpr float kShakeTime = 0.2f;
constexpr float kShakeDistance = 10;
constexpr float kHiddenAngle = 90;
constexpr float kHiddenClearScale = 0.8f;
constexpr int kVoiceOvers = 5;

// Below the screen, to the right.
Vec2 HiddenPosition() { return {ScreenUtils::ScreenWidthUI(), -ScreenUtils::ScreenHeightUI()}; }

// British English has recordings of its own, chosen by the preferred language on iOS. Elsewhere
// the code of the current language is used as it is.
std::string VoiceOverLanguage() {
  const std::string code = Localization::CurrentLanguageCode();
  const bool isBritish =
      code == "en" && Context::IsIOS() && MyNativeBindings::GetPrefferedLanguage() == "en-GB";
  return isBritish ? "en-GB" : code;
}

}  // namespace

void ParentalGateMath::OnCreate() {
  if (instance) {
    Object().Destroy();
    return;
  }
  Object().KeepAcrossScenes();
  instance = this;

  EnableTouch(false);
  canvasGroup->blocksInput = false;
  // Has to be read before the next line moves the button aside, or the shifted place would be
  // taken for its home.
  _clearAnswerBtnOriginPosition = clearAnswerButton->GetRect().AnchoredPosition();
  EnableClearButton(false, /*withAnimation=*/false);
  FitCanvasToScreen();

  for (const Ref<Button>& key : numberButtons) {
    const int number = std::stoi(key->Object().Name());
    key->onClick.Subscribe(*this, [this, number] { OnNumberPressed(number); });
  }
  clearAnswerButton->onClick.Subscribe(*this, [this] { OnClearPressed(); });
  closeButton->onClick.Subscribe(*this, [this] { OnClosePressed(); });
  layerCloseButton->onClick.Subscribe(*this, [this] { OnDismissed(); });
  EscapeButtonClickHandler::Subscribe(*this, [this] { OnDismissed(); });
}

// A scene can be left while the gate takes no input, even after the right sum. The gate then guards
// nothing in the next one, and lets nothing through to it.
void ParentalGateMath::OnUpdate() {
  if (!isPopupShown || !IsAskerGone()) return;
  // Forgetting both lifelines makes this happen once. Otherwise the next frame would find the
  // asker gone again and start the flight anew.
  _asker.reset();
  _askingScene.reset();
  Begin(ClosePopup(/*isPassed=*/false));
}

bool ParentalGateMath::IsAskerGone() const {
  const auto isGone = [](const std::optional<Lifeline>& lifeline) {
    // Without a lifeline there is nobody to lose, so an empty one does not count as gone.
    return lifeline && !lifeline->IsAlive();
  };
  return isGone(_askingScene) || isGone(_asker);
}

void ParentalGateMath::Show(Action callbackOnSuccess, Action callbackOnFail, bool withAnimation) {
  // A sum that was solved for the last caller must not open the gate for this one.
  _step.Stop();
  _asker.reset();
  _askingScene = Scenes::Active().GetLifeline();
  isPopupShown = true;
  // The new digits are written first. ShowTaskAtOnce then restores pieces that a stopped AskAgain
  // may have left shrunk or faded.
  GenerateTask();
  mathController->ShowTaskAtOnce();
  _titleLocalize->SetTerm(_titleTerm, _fontTerm);
  FitCanvasToScreen();
  TakeHiddenPose();
  // The root's group shields the screens below from here on, though the panel takes no touches
  // until it has arrived.
  canvasGroup->blocksInput = true;
  layerCloseButton->SetEnabled(true);
  _calbackOnSuccess = std::move(callbackOnSuccess);
  _calbackOnFailure = std::move(callbackOnFail);

  KillTweens(*canvasGroup);
  Run(Tween::Fade(*canvasGroup, 1, kFadeTime));
  if (withAnimation) {
    Begin(FlyIn());
  } else {
    popupTransform->SetAnchoredPosition({0, 0});
    popupTransform->Object().SetRotation(0);
    EnableTouch(true);
  }
}

// The gate stays up and still closes as usual, but then has no action to run.
void ParentalGateMath::RemoveCallbacks() {
  _calbackOnSuccess = {};
  _calbackOnFailure = {};
}

void ParentalGateMath::SetUpCanvasScale(Orientation orientation) {
  const float side = ScreenUtils::IsTablet() ? kTabletSide : kPhoneSide;
  const bool isVertical = orientation == Orientation::Vertical;
  // The 0 marks the side that does not count. In portrait on a phone the width is 940 units, and
  // the height follows from the screen's shape.
  canvasScaler->referenceSize = isVertical ? Vec2(side, 0) : Vec2(0, side);
  canvasScaler->match = isVertical ? 0 : 1;
}

void ParentalGateMath::FitCanvasToScreen() {
  SetUpCanvasScale(Screen::Height() >= Screen::Width() ? Orientation::Vertical
                                                       : Orientation::Horizontal);
  canvasScaler->Object().Require<Canvas>().FitToScreen();
}

void ParentalGateMath::OnNumberPressed(int number) {
  SoundManager::PlaySound(commonAudioClips.parentalGateNumberClickClip);
  mathController->Input(number);
  // The button is there after the first digit and goes with the second, when the answer is being
  // judged.
  EnableClearButton(mathController->hasInput, /*withAnimation=*/true);
}

void ParentalGateMath::OnClearPressed() {
  SoundManager::PlaySound(commonAudioClips.getClip);
  Log::Info("clean answers");
  mathController->ClearAnswer();
  EnableClearButton(false, /*withAnimation=*/true);
}

void ParentalGateMath::OnClosePressed() {
  SoundManager::PlaySound(commonAudioClips.clickClip);
  Begin(ClosePopup(/*isPassed=*/false));
}

void ParentalGateMath::OnDismissed() {
  // The dimmed layer and the back key are outside the panel's group, so switching off the panel's
  // touches does not hold them back. The flag does.
  if (_touchEnabled) Begin(ClosePopup(/*isPassed=*/false));
}

void ParentalGateMath::OnMathCompleted(bool isRight) {
  // Comes before the step so that no further digit can follow the answer.
  EnableTouch(false);
  Begin(isRight ? LetThrough() : AskAgain());
}

void ParentalGateMath::Begin(Task<> step) {
  _step.Stop();
  _step = Run(std::move(step));
}

Task<> ParentalGateMath::FlyIn() {
  Run(UiTween::Move(*popupTransform, {0, 0}, kFlyInTime).Eased(Ease::OutBack));
  // The move takes equally long, so waiting for the turn covers both.
  co_await Tween::Rotate(popupTransform->Object(), 0, kFlyInTime).Eased(Ease::OutSine);
  PlayTask();
  EnableTouch(true);
}

Task<> ParentalGateMath::LetThrough() {
  SoundManager::PlaySound(commonAudioClips.parentalGateRightClip);
  mathController->Celebrate();
  // As long as the two halves of Celebrate, 0.25 seconds each.
  co_await Seconds(0.5f);
  co_await ClosePopup(/*isPassed=*/true);
}

Task<> ParentalGateMath::AskAgain() {
  SoundManager::PlaySound(commonAudioClips.parentalGateWrongClip);
  co_await UiTween::MoveX(*popupTransform, -kShakeDistance, kShakeTime).Eased(Ease::OutSine);
  // The old sum shrinks within 0.2 seconds while the panel still shakes for 0.4. The new one is
  // therefore written while the pieces are out of sight.
  mathController->ClearTask();
  co_await UiTween::MoveX(*popupTransform, kShakeDistance, kShakeTime).Eased(Ease::InOutSine);
  co_await UiTween::MoveX(*popupTransform, 0, kShakeTime).Eased(Ease::InOutSine);
  GenerateTask();
  co_await mathController->ShowTaskAgain();
  PlayTask();
  EnableTouch(true);
}

Task<> ParentalGateMath::ClosePopup(bool isPassed) {
  // Keeps a second dismissal from starting the flight over.
  EnableTouch(false);
  SceneObject& panel = popupTransform->Object();
  KillTweens(panel);
  Run(Tween::Move(panel, HiddenPosition(), kFlyOutTime).Eased(Ease::InBack));
  co_await Tween::Rotate(panel, kHiddenAngle, kFlyOutTime).Eased(Ease::InSine);

  mathController->StopCursors();
  // Only now, with the panel away, do the screens below get their touches back.
  canvasGroup->blocksInput = false;
  layerCloseButton->SetEnabled(false);
  KillTweens(*canvasGroup);
  Run(Tween::Fade(*canvasGroup, 0, kFadeTime));
  isPopupShown = false;
  // Last, and from a copy: the action may show the gate again.
  const bool letsThrough = isPassed && !IsAskerGone();
  // The asker is checked again because it can vanish during the flight. A right sum then ends in
  // the failure action, which ShowFor has wrapped so that it does nothing once its owner is gone.
  if (const Action action = letsThrough ? _calbackOnSuccess : _calbackOnFailure) action();
}

void ParentalGateMath::TakeHiddenPose() {
  EnableTouch(false);
  canvasGroup->SetAlpha(0);
  SceneObject& panel = popupTransform->Object();
  KillTweens(panel);
  panel.SetPosition(HiddenPosition());
  panel.SetRotation(kHiddenAngle);
}

void ParentalGateMath::GenerateTask() {
  mathController->GenerateMathTask([this](bool isRight) { OnMathCompleted(isRight); },
                                   _isDifficultProblem);
  // Generating a task has emptied the answer, so there is nothing left to clear.
  EnableClearButton(false, /*withAnimation=*/false);
}

void ParentalGateMath::PlayTask() const {
  // The recordings go with the easy task only. In English, the third is "localization/en/title-3".
  if (_isDifficultProblem) return;
  const std::string number = std::to_string(Random::Range(1, kVoiceOvers + 1));
  SoundManager::PlaySound(AudioClip("localization/" + VoiceOverLanguage() + "/title-" + number));
}

void ParentalGateMath::EnableTouch(bool enable) {
  _touchEnabled = enable;
  popupTransform->Object().Require<CanvasGroup>().blocksInput = enable;
}

void ParentalGateMath::EnableClearButton(bool enable, bool withAnimation) {
  SceneObject& button = clearAnswerButton->Object();
  UiRect& rect = clearAnswerButton->GetRect();
  Image& image = *clearAnswerButton->GetImage();
  const Vec2 aside = _clearAnswerBtnOriginPosition + Vec2(ScreenUtils::ScreenHeightUI(0.025f), 0);
  KillTweens(button);
  KillTweens(image);
  // Changes at once, so a button that is still fading out takes no more taps.
  image.raycastTarget = enable;

  if (!enable && withAnimation) {
    Run(Tween::Fade(image, 0, 0.1f));
    Run(UiTween::Move(rect, aside, 0.1f).Eased(Ease::OutSine));
    Run(Tween::Scale(button, kHiddenClearScale, 0.2f));
    return;
  }
  // Showing starts from the hidden pose too, wherever an earlier tween had left the button. It
  // then slides home from the right while it grows from 0.8 to full size.
  rect.SetAnchoredPosition(aside);
  button.SetScale(kHiddenClearScale);
  image.SetColor(kWhite.WithAlpha(0));
  if (!enable) return;
  Run(Tween::Fade(image, 1, 0.2f));
  Run(UiTween::Move(rect, _clearAnswerBtnOriginPosition, 0.2f).Eased(Ease::OutSine));
  Run(Tween::Scale(button, 1, 0.2f));
}

}  // namespace Korrelo::Lumeta
