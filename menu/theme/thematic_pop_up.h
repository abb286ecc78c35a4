#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/localization/localized_text.h"
#include "engine/scene/template.h"
#include "engine/skeleton/ui_skeleton.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "menu/theme/thematic_event_settings.h"

namespace Korrelo::Lumeta {

struct ThematicPopUpLocalizationTerms {
  std::string HeaderTitleText = "thematic-pop-up-header-title";
  std::string BottomTitleText = "thematic-pop-up-bottom-title";
  std::string HeaderFontTerm = "thematic-pop-up-header-font";
  std::string BottomFontTerm = "thematic-pop-up-bottom-font";
};

struct ThematicPopUpLocalization {
  ThematicPopUpLocalizationTerms PopupLocalizationTerms;
};

// Asks whether to switch a season's theme on. Closing it without an answer stores no choice.
class ThematicPopUp : public Component {
 public:
  using Action = std::function<void()>;

  inline static Ref<ThematicPopUp> Instance;
  // These two run when it has slid out.
  inline static Action OnAcceptButtonClicked;
  inline static Action OnDeclineButtonClicked;
  // These two as a slide begins.
  inline static Action OnPopUpActivatedAction;
  inline static Action OnPopUpClosedAction;

  // From the end of the slide in to the end of the slide out.
  bool IsPopupShowed = false;

  Ref<Image> _blackout;
  Ref<Button> _blackoutButton;
  Ref<UiRect> _rect;
  Ref<UiSkeleton> _animation;  // May be empty.
  Ref<Button> _acceptButton;
  Ref<Button> _declineButton;
  Ref<Button> _closeButton;
  Ref<CanvasRaycaster> _graphicRaycaster;
  Ref<LocalizedText> _headerTitleLocalize;
  Ref<LocalizedText> _bottomTextLocalize;
  std::shared_ptr<const ThematicEventSettings> _thematicEventSettings;
  // Starts again with each round of the animation. May be empty.
  AudioClip _popUpMusic;
  AudioClip _clickSound;
  std::string _skeletonAnimationName = "action";
  float _blackOutFade = 0.85f;
  ThematicPopUpLocalization _localizationTerms;
  float _hiddenPosition = -1200;
  float _animDuration = 0.5f;

  // Shows it once a run, and never when a choice is stored.
  void Init();
  // Both are ignored during a slide.
  void ShowPopup();
  void HidePopup(Action actionWhenComplete);
  void DisablePopUp();

  static void SaveChoice(bool enabled);
  bool IsPopUpHasBeenShownAtLeastOnce() const;
  void SaveAsShownAtLeastOnce() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void WireButtons();
  void PlayMusic();
  void TogglePopup(bool shown, Action onComplete);
  void Settle(bool shown);

  inline static bool s_shown = false;

  TweenHandle _tweenSequence;
  int _popUpSound = -1;
};

// The pop-up on a canvas of its own, hidden until its Init is called.
Template ThematicPopUpTemplate(std::shared_ptr<const ThematicEventSettings> event);

}  // namespace Korrelo::Lumeta
