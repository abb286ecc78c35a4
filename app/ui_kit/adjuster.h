#pragma once

#include "app/ui_kit/ui_kit.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace KorreloUtils::KRToolkitUIElements::UIKit {

class IAdaptive {
 public:
  virtual ~IAdaptive() = default;
  virtual void UpdateLayout() = 0;
};

// The base of whatever rearranges a block for the device and its orientation.
class Adjuster : public UiComponent {
 public:
  UIKitConfig _uiKitConfig;

  // Called at the end of a frame in which its rectangle was first shown or changed its size.
  virtual void UpdateLayout() {}

  // A tablet is one by its size in the hand. A square screen counts as horizontal.
  static bool IsTablet();
  static bool IsHorizontal();
  static bool IsVertical() { return !IsHorizontal(); }
  static bool IsVerticalPhone() { return !IsTablet() && IsVertical(); }
  static bool IsHorizontalPhone() { return !IsTablet() && IsHorizontal(); }
  static bool IsVerticalTablet() { return IsTablet() && IsVertical(); }
  static bool IsHorizontalTablet() { return IsTablet() && IsHorizontal(); }

 protected:
  Adjuster() = default;

  void OnAttach() override;
  void OnEnable() override { _isActivationProcessComplete = true; }
  void OnDisable() override { _isActivationProcessComplete = false; }

  bool _isActivationProcessComplete = false;

 private:
  Routine UpdateLayoutAtEndOfFrame();
};

// Gives a text another alignment on an upright phone.
class TextAdjuster : public Adjuster {
 public:
  Ref<Text> _textField;
  TextAlignment _baseAlignment = TextAlignment::TopLeft;
  TextAlignment _alignment = TextAlignment::Top;

  void UpdateLayout() override;
};

}  // namespace KorreloUtils::KRToolkitUIElements::UIKit
