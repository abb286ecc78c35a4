/*
 * Switches the pop-up's buttons and texts between a soft and a forced update and fades the whole
 * of it in and out. The caller sets type and terms first. ShowPopupAsync then writes the texts, so
 * terms changed while it is shown wait for the next showing.
 */
#include "services/update/update_app_popup_view.h"

#include "engine/localization/localized_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace Korrelo::Lumeta {

Event<>& UpdateAppPopupView::OnUpdatePressed() const { return _updateNowButton->onClick; }

Event<>& UpdateAppPopupView::OnLaterPressed() const { return _updateLaterButton->onClick; }

Event<>& UpdateAppPopupView::OnClosePressed() const { return _closeButton->onClick; }

void UpdateAppPopupView::SetType(UpdateType type) {
  // Anything but Force, None included, gets the Later button.
  _isForce = type == UpdateType::Force;
  _closeButton->Object().SetActive(_isForce);
  _updateLaterButtonContainer->SetActive(!_isForce);
}

void UpdateAppPopupView::SetLocalizationTerms(const PopupLocalizationTerms& terms) {
  _popupLocalizationTerms = terms;
}

Task<> UpdateAppPopupView::ShowPopupAsync(CancelToken token) {
  UpdateLocale();
  // Alpha goes to 0 before the object is activated; otherwise the pop-up could flash at its old
  // alpha before the fade.
  _mainCanvas->SetAlpha(0);
  _mainCanvas->Object().SetActive(true);
  co_await Tween::Fade(*_mainCanvas, 1, _tweenDuration).Play(token);
}

Task<> UpdateAppPopupView::HidePopupAsync(CancelToken token) {
  co_await Tween::Fade(*_mainCanvas, 0, _tweenDuration).Play(token);
  // Deactivated after the fade, as an inactive object would not be seen fading.
  _mainCanvas->Object().SetActive(false);
}

void UpdateAppPopupView::UpdateLocale() {
  const PopupLocalizationTerms& terms = _popupLocalizationTerms;
  const auto localize = [&terms](LocalizedText& text, const std::string& term) {
    text.alwaysForceLocalize = false;
    text.localizeOnCreate = false;
    text.SetTerm(term, terms.FontTerm);
  };
  localize(*_mainTitleLocalize, _isForce ? terms.MainTitleForceText : terms.MainTitleSoftText);
  localize(*_secondTitleLocalize, terms.SecondTitleText);
  localize(*_buttonUpdateLocalize, terms.ButtonNowText);
  localize(*_buttonLaterLocalize, terms.ButtonLaterText);
  localize(*_buttonCloseLocalize, terms.ButtonCloseText);
}

}  // namespace Korrelo::Lumeta
