/*
 * Holds an alert's settings for Android and iOS as plain values. The two options structs take
 * their starting values from static defaults, which are read when an object is made, so changing a
 * default affects the options made later and not those that already exist.
 */
#pragma once

#include "services/alerts/alert.h"

// What may be put among an alert's Options.
namespace Korrelo::Lumeta {

struct AlertAndroidOptions {
  // After this is set to false, new options start as not cancelable, and one alert can still set
  // its own Cancelable to true.
  inline static bool DefaultCancelable = true;

  // Whether the back key, or a tap beside the dialog, closes it.
  bool Cancelable = DefaultCancelable;
};

struct AlertIOSButton {
  enum class Type { Default, Cancel, Destructive };

  Type WhichButton = Type::Default;
  std::string Title;
  std::function<void()> Handler;
  bool IsPreferable = false;
};

struct AlertIOSOptions {
  inline static AlertIOSButton::Type DefaultPositiveButton = AlertIOSButton::Type::Default;
  inline static AlertIOSButton::Type DefaultNegativeButton = AlertIOSButton::Type::Default;
  inline static AlertIOSButton::Type DefaultNeutralButton = AlertIOSButton::Type::Default;
  inline static Alert::ButtonType DefaultPreferableButton = Alert::ButtonType::Positive;
  inline static std::vector<Alert::ButtonType> DefaultButtonsAddOrder{
      Alert::ButtonType::Positive, Alert::ButtonType::Neutral, Alert::ButtonType::Negative};

  AlertIOSButton::Type PositiveButton = DefaultPositiveButton;
  AlertIOSButton::Type NegativeButton = DefaultNegativeButton;
  AlertIOSButton::Type NeutralButton = DefaultNeutralButton;
  Alert::ButtonType PreferableButton = DefaultPreferableButton;
  // A copy of the list, so changing the order for one alert leaves the default as it is.
  std::vector<Alert::ButtonType> ButtonsAddOrder = DefaultButtonsAddOrder;
};

}  // namespace Korrelo::Lumeta
