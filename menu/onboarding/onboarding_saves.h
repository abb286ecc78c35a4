/*
 * Keeps in the preferences whether the onboarding was shown; without a stored value it was not.
 */
#pragma once

#include "engine/device/prefs.h"

namespace Korrelo::Lumeta {

class OnboardingSaves {
 public:
  static bool IsShown() { return Prefs::GetInt(kKey, 0) != 0; }
  static void SetShown(bool isShown) { Prefs::SetInt(kKey, isShown ? 1 : 0); }

 private:
  static constexpr const char* kKey = "onboarding_was_shown";
};

}  // namespace Korrelo::Lumeta
