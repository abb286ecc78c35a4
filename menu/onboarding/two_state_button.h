#pragma once

#include "engine/ui/button.h"

namespace Korrelo::Lumeta {

// Two buttons in one place, of which one shows: the usable look or the unusable one.
class TwoStateButton : public Component {
 public:
  void SetIsEnabled(bool isEnabled);

  Ref<Button> _button_enabled;
  Ref<Button> _button_disabled;
  bool _isEnabled = false;

  // Raised after the other two.
  Event<> OnClicked_Any;
  Event<> OnClicked_Enabled;
  Event<> OnClicked_Disabled;

 protected:
  void OnCreate() override;

 private:
  void ButtonEnabledClicked();
  void ButtonDisabledClicked();
};

// Passes on the clicks of a TwoStateButton that is enabled.
class ButtonNext : public Component {
 public:
  void SetIsEnabled(bool isEnabled) { _button->SetIsEnabled(isEnabled); }

  Ref<TwoStateButton> _button;
  Event<> OnClick;

 protected:
  void OnCreate() override;
};

}  // namespace Korrelo::Lumeta
