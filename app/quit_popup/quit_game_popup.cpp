/*
 * Slides the quit pop-up in and out and, on acceptance, by default sends the app to the
 * background. ShowPopup and HidePopup both lead to TogglePopup, which starts the tween. Settle
 * runs when the tween completes, records the new state and takes or gives up the back key.
 */
#include "app/quit_popup/quit_game_popup.h"

#include "app/back_key/escape_button_click_handler.h"
#include "engine/device/phone.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_tween.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

std::function<void()> QuitGamePopup::OnAcceptClickHandler = [] { Scenes::Kept().Run(QuitAsync()); };

void QuitGamePopup::OnCreate() {
  if (!Instance) Instance = this;
  _graphicRaycaster = blackout->Object().Require<CanvasRaycaster>();
  GetRect().SetAnchoredY(_hidePosition);
}

void QuitGamePopup::ShowPopup() {
  // IsPopupShowed changes only when a slide ends, so during the slide in it is still false and the
  // tween check alone stops a second request.
  if (IsPopupShowed || _tweenSequence.IsPlaying()) return;
  _titleLocalize->SetTerm(_titleTerm, _fontTerm);
  TogglePopup(true);
}

void QuitGamePopup::HidePopup() {
  if (IsPopupShowed && !_tweenSequence.IsPlaying()) TogglePopup(false);
}

void QuitGamePopup::OnAcceptClick() {
  if (OnAcceptClickHandler) OnAcceptClickHandler();
}

Task<> QuitGamePopup::QuitAsync() {
  if (Instance) Instance->HidePopup();
  // With the default duration of 0.5 seconds, an open pop-up is still sliding out when the wait
  // ends.
  co_await Seconds(0.1f);
  try {
    Android().CurrentActivity().Call("moveTaskToBack", true);
  } catch (const BridgeError& error) {
    Log::Error("The app could not be sent to the background: {}", error.what());
  }
}

void QuitGamePopup::TogglePopup(bool shown) {
  _tweenSequence.Kill(Finish::Yes);
  _tweenSequence = Run(Sequence()
                           .Append(UiTween::MoveY(GetRect(), shown ? 0 : _hidePosition, _duration)
                                       .Eased(shown ? Ease::OutBack : Ease::InBack))
                           .Join(Tween::Fade(*blackout, shown ? _blackOutFade : 0, _duration))
                           .OnComplete([this, shown] { Settle(shown); }));
  // Switched as the slide starts, so touches are caught while the pop-up comes in and let through
  // while it goes out.
  _graphicRaycaster->SetEnabled(shown);
}

void QuitGamePopup::Settle(bool shown) {
  _tweenSequence = {};
  IsPopupShowed = shown;
  if (shown) {
    EscapeButtonClickHandler::Subscribe(*this, [this] { HidePopup(); });
  } else {
    EscapeButtonClickHandler::Unsubscribe(*this);
  }
}

}  // namespace Korrelo::Lumeta
