#pragma once

#include "app/screen/screen_utils.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// The screen's shape, as the parents' area asks about it.
class DeviceInfo : public Component {
 public:
  static bool IsIpad() { return double{ScreenUtils::GetAspectRatio()} <= 1.61; }
  static bool IsDeviceRatioBiggerThan2() { return ScreenUtils::GetAspectRatio() > 2; }
  static bool IsDeviceLandscape() {
    return ScreenUtils::ScreenWidthInPixels() > ScreenUtils::ScreenHeightInPixels();
  }
};

}  // namespace Korrelo::Lumeta
