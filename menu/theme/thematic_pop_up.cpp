/*
 * Runs the pop-up from the decision to show it to the end of its slide out. Init checks the stored
 * choice, wires the buttons and calls ShowPopup; the buttons and the back key lead to HidePopup,
 * and both directions share TogglePopup. When a slide ends, Settle updates IsPopupShowed and the
 * back key's subscription before the caller's action runs, so that action sees the final state.
 */
#include "menu/theme/thematic_pop_up.h"

#include "app/back_key/escape_button_click_handler.h"
#include "engine/audio/sound_manager.h"
#include "engine/ui/ui_tween.h"
#include "menu/theme/thematic_mode.h"

namespace Korrelo::Lumeta {
namespace {

void Localize(LocalizedText& text, const std::string& term, const std::string& fontTerm) {
  text.alwaysForceLocalize = false;
  text.localizeOnCreate = false;
  text.SetTerm(term, fontTerm);
}

}  // namespace

void ThematicPopUp::OnCreate() {
  if (!Instance) Instance = this;
  IsPopupShowed = false;
}

void ThematicPopUp::OnDestroy() { SoundManager::Stop(_popUpSound); }

void ThematicPopUp::Init() {
  if (ThematicMode::HasChoice()) return DisablePopUp();
  WireButtons();
  if (s_shown) return;
  // ThemeChecker deletes the stored choice at its start until this mark exists, so without it an
  // answer given now would be lost the next time.
  if (!IsPopUpHasBeenShownAtLeastOnce()) SaveAsShownAtLeastOnce();
  ShowPopup();
}

void ThematicPopUp::WireButtons() {
  const auto wire = [this](Button& button, Action action) {
    // Unsubscribing first keeps a second Init from giving a button two handlers.
    button.onClick.Unsubscribe(*this);
    button.onClick.Subscribe(*this, std::move(action));
  };
  // The action is copied at the press, so one assigned after Init still runs, but one assigned
  // during the slide out does not.
  wire(*_blackoutButton, [this] { HidePopup(OnDeclineButtonClicked); });
  wire(*_closeButton, [this] { HidePopup(OnDeclineButtonClicked); });
  wire(*_acceptButton, [this] {
    SaveChoice(true);
    HidePopup(OnAcceptButtonClicked);
  });
  wire(*_declineButton, [this] {
    SaveChoice(false);
    HidePopup(OnDeclineButtonClicked);
  });
}

void ThematicPopUp::ShowPopup() {
  if (IsPopupShowed || _tweenSequence.IsPlaying()) return;
  if (_animation) {
    _animation->completed.Subscribe(*this, [this](const AnimationEntry&) { PlayMusic(); });
    _animation->Loop(_skeletonAnimationName);
  }
  // The completed event comes at the end of a round, so the first round needs its own call.
  // Without an animation this is the one time the music starts.
  PlayMusic();
  const ThematicPopUpLocalizationTerms& terms = _localizationTerms.PopupLocalizationTerms;
  Localize(*_headerTitleLocalize, terms.HeaderTitleText, terms.HeaderFontTerm);
  Localize(*_bottomTextLocalize, terms.BottomTitleText, terms.BottomFontTerm);
  s_shown = true;
  if (OnPopUpActivatedAction) OnPopUpActivatedAction();
  TogglePopup(true, {});
}

void ThematicPopUp::HidePopup(Action actionWhenComplete) {
  if (!IsPopupShowed || _tweenSequence.IsPlaying()) return;
  // Otherwise a round that ends during the slide out would start the music again.
  if (_animation) _animation->completed.Unsubscribe(*this);
  SoundManager::Stop(_popUpSound);
  SoundManager::PlaySound(_clickSound);
  if (OnPopUpClosedAction) OnPopUpClosedAction();
  TogglePopup(false, std::move(actionWhenComplete));
}

void ThematicPopUp::DisablePopUp() { _rect->Object().SetActive(false); }

void ThematicPopUp::SaveChoice(bool enabled) { ThematicMode::SaveChoice(enabled); }

bool ThematicPopUp::IsPopUpHasBeenShownAtLeastOnce() const {
  return _thematicEventSettings->IsPopUpHasBeenShownAtLeastOnce();
}

void ThematicPopUp::SaveAsShownAtLeastOnce() const {
  _thematicEventSettings->SaveAsShownAtLeastOnce();
}

void ThematicPopUp::PlayMusic() {
  SoundManager::Stop(_popUpSound);
  _popUpSound = SoundManager::PlaySound(_popUpMusic);
}

void ThematicPopUp::TogglePopup(bool shown, Action onComplete) {
  _tweenSequence.Kill(Finish::Yes);
  _tweenSequence =
      Run(Sequence()
              .Append(UiTween::MoveY(*_rect, shown ? 0 : _hiddenPosition, _animDuration)
                          .Eased(shown ? Ease::OutBack : Ease::InBack))
              .Join(Tween::Fade(*_blackout, shown ? _blackOutFade : 0, _animDuration))
              .OnComplete([this, shown, onComplete = std::move(onComplete)] {
                Settle(shown);
                if (onComplete) onComplete();
              }));
  // Set as the slide begins, so touches are already off while the pop-up slides out.
  _graphicRaycaster->SetEnabled(shown);
}

void ThematicPopUp::Settle(bool shown) {
  _tweenSequence = {};
  IsPopupShowed = shown;
  if (shown) {
    EscapeButtonClickHandler::Subscribe(*this, [this] { HidePopup(OnDeclineButtonClicked); });
  } else {
    EscapeButtonClickHandler::Unsubscribe(*this);
  }
}

}  // namespace Korrelo::Lumeta
