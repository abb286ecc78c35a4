/*
 * Reduces the device type and the screen type to one of three layouts.
 */
#include "menu/onboarding/device_layout.h"

#include <stdexcept>

#include "app/screen/screen_utils.h"

namespace Korrelo::Lumeta {

DeviceType DeviceLayoutExtensions::CurrentDeviceType() {
  // Goes first, so that a tablet by device type stays one whatever its screen type.
  if (ScreenUtils::GetDeviceType() == ScreenType::Tablet) return DeviceType::Tablet;
  switch (ScreenUtils::GetScreenType()) {
    case ScreenType::Tablet: return DeviceType::Tablet;
    case ScreenType::Phone: return DeviceType::Standard;
    case ScreenType::LongPhone: return DeviceType::Long;
  }
  // Reached by a screen type without a case.
  throw std::logic_error("this type of screen has no layout");
}

}  // namespace Korrelo::Lumeta
