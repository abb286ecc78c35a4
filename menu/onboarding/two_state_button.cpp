/*
 * Turns the clicks of a pair of buttons into events that tell which state was clicked, of which
 * ButtonNext forwards only the enabled one.
 */
#include "menu/onboarding/two_state_button.h"

namespace Korrelo::Lumeta {

void TwoStateButton::OnCreate() {
  _button_enabled->onClick.Subscribe(*this, [this] { ButtonEnabledClicked(); });
  _button_disabled->onClick.Subscribe(*this, [this] { ButtonDisabledClicked(); });
}

void TwoStateButton::SetIsEnabled(bool isEnabled) {
  _isEnabled = isEnabled;
  // The two are switched as opposites. Until the first call they stay as they were built, whatever
  // _isEnabled says.
  _button_enabled->Object().SetActive(isEnabled);
  _button_disabled->Object().SetActive(!isEnabled);
}

void TwoStateButton::ButtonEnabledClicked() {
  OnClicked_Enabled.Raise();
  OnClicked_Any.Raise();
}

void TwoStateButton::ButtonDisabledClicked() {
  OnClicked_Disabled.Raise();
  OnClicked_Any.Raise();
}

void ButtonNext::OnCreate() {
  _button->OnClicked_Enabled.Subscribe(*this, [this] { OnClick.Raise(); });
}

}  // namespace Korrelo::Lumeta
