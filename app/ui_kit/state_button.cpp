#include "app/ui_kit/state_button.h"

#include "engine/ui/ui_tween.h"

namespace KorreloUtils::KRToolkitUIElements::UIKit {

void StateButton::OnCreate() { ShowState(); }

void StateButton::ChangeState() {
  _isPressed = !_isPressed;
  ShowState();
}

void StateButton::ResetState() {
  if (_isPressed) ChangeState();
}

// The state may change before the button is created, on a page that has not yet been shown.
void StateButton::ShowState() {
  if (std::exchange(_looksPressed, _isPressed) != _isPressed) ChangeView();
}

void StateButton::ChangeView() {
  auto& image = Object().Require<Image>();
  if (_stateImage) {
    image.SetSprite(std::exchange(_stateImage, image.GetSprite()));
  } else {
    image.SetColor(std::exchange(_stateColor, image.GetColor()));
  }
}

void FlipStateButton::ChangeView() { Object().SetScale(Object().Scale() * Vec2(1, -1)); }

void Checkbox::ChangeState() {
  StateButton->ChangeState();
  _background->SetColor(StateButton->IsPressedState() ? _pressedColor : _color);
}

void Switcher::ChangeState() {
  constexpr float kSlideSeconds = 0.2f;
  Object().Require<StateButton>().ChangeState();
  // In mid-slide the knob is at neither of its places.
  _slideTarget = -(_slide.IsPlaying() ? _slideTarget : _slider->AnchoredPosition().x);
  _slide.Kill();
  _slide = Run(UiTween::MoveX(*_slider, _slideTarget, kSlideSeconds).Eased(Ease::OutSine));
}

}  // namespace KorreloUtils::KRToolkitUIElements::UIKit
