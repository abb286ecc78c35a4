#pragma once

#include <string>
#include <vector>

#include "app/sound/common_audio_clips.h"
#include "parents/gate/parental_gate.h"

namespace Korrelo {
class Button;
class CanvasGroup;
class CanvasScaler;
class LocalizedText;
class UiRect;
}  // namespace Korrelo

namespace Korrelo::Lumeta {

class MathController;

// The gate as a pop-up that asks for a two-digit sum. The first one lives for the whole run; a
// scene that brings another loses that object.
class ParentalGateMath : public ParentalGate {
 public:
  enum class Orientation { Horizontal = 0, Vertical = 1 };

  inline static Ref<ParentalGateMath> instance;

  // The gate exists and is up.
  static bool IsShown() { return instance && instance->isPopupShown; }

  // Whatever it was doing, it starts afresh with a new task.
  void Show(Action callbackOnSuccess, Action callbackOnFail, bool withAnimation) override;
  void RemoveCallbacks();
  void SetDifficultyLevel(bool isDifficult) { _isDifficultProblem = isDifficult; }

  // Gives the screen's short side a fixed number of canvas units.
  void SetUpCanvasScale(Orientation orientation);
  void SetVerticalOrientation() { SetUpCanvasScale(Orientation::Vertical); }
  void SetHorizonatalOrientation() { SetUpCanvasScale(Orientation::Horizontal); }

  // From Show until the panel has flown out.
  bool isPopupShown = false;

  Ref<UiRect> popupTransform;  // The panel, with a canvas group of its own.
  Ref<MathController> mathController;
  std::vector<Ref<Button>> numberButtons;  // Each object is named by its digit.
  Ref<Button> closeButton;
  Ref<Button> layerCloseButton;  // The dimmed background.
  Ref<Button> clearAnswerButton;
  CommonAudioClips commonAudioClips;
  Ref<CanvasGroup> canvasGroup;
  Ref<CanvasScaler> canvasScaler;
  Ref<LocalizedText> _titleLocalize;
  std::string _titleTerm;
  std::string _fontTerm;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void OnNumberPressed(int number);
  void OnClearPressed();
  void OnClosePressed();
  void OnDismissed();
  void OnMathCompleted(bool isRight);
  // The scene or the caller that it was shown for.
  bool IsAskerGone() const;

  Task<> FlyIn();
  Task<> LetThrough();
  Task<> AskAgain();
  Task<> ClosePopup(bool isPassed);
  void Begin(Task<> step);
  void TakeHiddenPose();

  void GenerateTask();
  void PlayTask() const;
  void EnableTouch(bool enable);
  void EnableClearButton(bool enable, bool withAnimation);
  void FitCanvasToScreen();

  Vec2 _clearAnswerBtnOriginPosition{0, 0};
  bool _isDifficultProblem = false;
  Action _calbackOnSuccess;
  Action _calbackOnFailure;
  bool _touchEnabled = false;
  std::optional<Lifeline> _askingScene;
  RunHandle _step;  // Flying in, answering or flying out: one at a time.
};

}  // namespace Korrelo::Lumeta
