#pragma once

#include <string>

#include "engine/localization/localized_text.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace Korrelo::Lumeta {

namespace DeviceLayoutExtensions {

// The current language is written from right to left.
bool NeedChangeTextAlignment();

}  // namespace DeviceLayoutExtensions

// Aligns a text right for a right-to-left language, and otherwise left or in the middle.
class RTLAlignmentSwitcher : public Component {
 public:
  void UpdateAlignment();

  Ref<Text> _text;  // Its own object's unless set.
  bool _alignMiddleByDefault = false;

 protected:
  void OnCreate() override;
};

// Mirrors its rectangle's anchored x for a right-to-left language.
class RTLPositionSwitcher : public Component {
 public:
  void UpdatePosition();

 protected:
  void OnCreate() override;

 private:
  Ref<UiRect> _rectTransform;
  float _initialX = 0;
};

// Clears the right-to-left flag of an Arabic text once it has been localized. The letters keep
// their order: that comes from the script, not from the flag.
class ArabicRTLWorkaround : public Component {
 public:
  Task<> UpdateRTL();

 protected:
  void OnCreate() override;

 private:
  Ref<Text> _text;
  Ref<LocalizedText> _localize;
};

// When it starts, adds a string to the end of a text that has the right-to-left flag.
class ManualTextChanger : public Component {
 public:
  void EditText();

  Ref<Text> _richText;
  std::string _preFixText;

 protected:
  void OnStart() override { EditText(); }
};

}  // namespace Korrelo::Lumeta
