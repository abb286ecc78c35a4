#pragma once

#include "app/ui_kit/ui_kit.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace KorreloUtils::KRToolkitUIElements::UIKit {

// A button with two looks. A click does not change its state: whoever hears the click does.
class StateButton : public Button {
 public:
  // The look that is not shown now: this sprite, or without one this colour.
  Sprite _stateImage;
  Color _stateColor = kWhite;
  // A scene sets it to start pressed, and still builds the unpressed look.
  bool _isPressed = false;

  bool IsPressedState() const { return _isPressed; }
  void ChangeState();
  void ResetState();
  virtual void ChangeView();

 protected:
  void OnCreate() override;

 private:
  void ShowState();

  bool _looksPressed = false;
};

// An arrow that points up or down.
class FlipStateButton : public StateButton {
 public:
  void ChangeView() override;
};

class Checkbox : public Component {
 public:
  Ref<UIKit::StateButton> StateButton;
  Ref<Image> _background;
  Color _color;
  Color _pressedColor;

  void ChangeState();
};

// A switch on the object of a StateButton. The knob's two places mirror each other in x.
class Switcher : public Component {
 public:
  Ref<UiRect> _slider;

  void ChangeState();

 private:
  TweenHandle _slide;
  float _slideTarget = 0;
};

}  // namespace KorreloUtils::KRToolkitUIElements::UIKit
