/*
 * Carries a showing of the update pop-up from fade-in through the user's answer to fade-out.
 * ShowAsync opens a completion, fades the view in and then sets _awaitsAnswer, which lets the
 * button and back-key handlers act. Later ends the showing through HideAsync, which releases
 * whoever waits in WaitForPopupHideAsync. Close quits the app instead, and Update leaves the
 * pop-up in place while the gate and the store are opened.
 */
#include "services/update/update_app_popup_service.h"

#include <stdexcept>

#include "app/back_key/escape_button_click_handler.h"
#include "app/native/my_native_bindings.h"
#include "engine/device/application.h"
#include "services/update/parental_gate_service.h"
#include "services/update/update_app_analytics.h"
#include "services/update/update_app_popup_view.h"

namespace Korrelo::Lumeta {

Task<> UpdateAppPopupService::ShowAsync(UpdateType type, CancelToken token) {
  _cachedToken = token;
  _currentType = type;
  BaseUpdateAppPopupView& view = GetView();
  view.SetType(type);
  view.SetLocalizationTerms(_updateAppData.Terms());
  // Made before the fade, so that the showing can be awaited from here until HideAsync takes the
  // completion away.
  _popupIterationComplete.emplace();
  co_await view.ShowPopupAsync(token);

  _awaitsAnswer = true;
  _updateAppAnalytics.SetUpdateType(_currentType);
  _updateAppAnalytics.UpdatePopupBeginEvent();
  PopupShowed.Raise(type);
  ListenToBackKey(type);
}

Task<> UpdateAppPopupService::HideAsync(CancelToken token) {
  _awaitsAnswer = false;
  EscapeButtonClickHandler::Unsubscribe(*this);
  co_await _popupView->HidePopupAsync(token);
  PopupClosed.Raise(_currentType);
  // The field is emptied before Set, so a waiter that shows the pop-up again at once does not lose
  // its new completion.
  if (const auto showing = std::exchange(_popupIterationComplete, std::nullopt)) showing->Set();
}

Task<> UpdateAppPopupService::WaitForPopupHideAsync(CancelToken) {
  if (!_popupIterationComplete) throw std::logic_error("The update pop-up is not being shown");
  return _popupIterationComplete->Result();
}

void UpdateAppPopupService::Dispose() {
  _awaitsAnswer = false;
  if (!_popupView) return;
  _popupView->OnClosePressed().Clear();
  _popupView->OnLaterPressed().Clear();
  _popupView->OnUpdatePressed().Clear();
  // No answer can come once the handlers are cleared, so a pending wait is cancelled rather than
  // left hanging.
  if (_popupIterationComplete) _popupIterationComplete->Cancel();
  _popupView->Object().Destroy();
}

BaseUpdateAppPopupView& UpdateAppPopupService::GetView() {
  // Built at the first showing and kept, so the handlers are subscribed once and not again for
  // later showings.
  if (!_popupView) {
    _popupView =
        Instantiate(_updateAppData.UpdatePopupTemplate()).Require<BaseUpdateAppPopupView>();
    _popupView->OnClosePressed().Subscribe(*this, [this] { DelayedCloseApp(); });
    _popupView->OnLaterPressed().Subscribe(*this, [this] { HidePopup(); });
    _popupView->OnUpdatePressed().Subscribe(*this, [this] { TryGoToAppStore(); });
  }
  return *_popupView;
}

void UpdateAppPopupService::ListenToBackKey(UpdateType updateType) {
  switch (updateType) {
    case UpdateType::Soft:
      return EscapeButtonClickHandler::Subscribe(*this, [this] { HidePopup(); });
    case UpdateType::Force:
      return EscapeButtonClickHandler::Subscribe(*this, [this] { DelayedCloseApp(); });
    case UpdateType::None: return;
  }
  throw std::out_of_range("updateType");
}

void UpdateAppPopupService::HidePopup() {
  if (!_awaitsAnswer) return;
  _updateAppAnalytics.UpdatePopupSkipSoftEvent();
  ClosePressed.Raise(_currentType);
  Run(HideAsync({}));
}

void UpdateAppPopupService::DelayedCloseApp() {
  // Clearing the flag at the first press makes further presses during the 0.3-second delay do
  // nothing. The completion stays unset, so whoever awaits the hide does not go on.
  if (!std::exchange(_awaitsAnswer, false)) return;
  ClosePressed.Raise(_currentType);
  _updateAppAnalytics.UpdatePopupUserDeclineEvent();
  Run(QuitAfterClick());
}

Task<> UpdateAppPopupService::QuitAfterClick() {
  co_await Seconds(0.3f);
  Application::Quit();
}

void UpdateAppPopupService::TryGoToAppStore() {
  if (!_awaitsAnswer) return;
  UpdatePressed.Raise(_currentType);
  // The flag stays set, so the pop-up still takes presses after the gate was refused or the store
  // was opened.
  Run(OpenStoreBehindGate(_cachedToken));
}

Task<> UpdateAppPopupService::OpenStoreBehindGate(CancelToken token) {
  co_await _parentalGateService.ShowAsync(token);
  // A refused gate ends here: UpdatePressed was already raised, but no accept event is sent.
  if (!co_await _parentalGateService.WaitForResultAsync(token)) co_return;

  if (_currentType == UpdateType::Force) {
    _updateAppAnalytics.UpdatePopupAcceptForceEvent();
  } else {
    _updateAppAnalytics.UpdatePopupAcceptSoftEvent();
  }
  const std::string link = _updateAppData.GetStoreLink();
  if (!link.empty()) MyNativeBindings::OpenURL(link);
}

}  // namespace Korrelo::Lumeta
