#pragma once

#include "engine/async/task.h"
#include "engine/device/screen.h"
#include "menu/onboarding/device_layout.h"

namespace Korrelo::Lumeta {

class IRotateScreenService {
 public:
  virtual ~IRotateScreenService() = default;

  virtual Task<> ChangeOrientationAsync(ScreenOrientation target) = 0;
  // Whether the screen has to turn for that layout. `target` is set either way.
  virtual bool NeedChangeOrientation(DeviceType layout, ScreenOrientation& target) const = 0;
  virtual bool NeedRevertOrientation() const = 0;
  // After no change, it leaves the screen free to turn between the two landscape sides.
  virtual Task<> RevertOrientationAsync() = 0;
};

// Holds phones upright and tablets on their side, and remembers how to undo that.
class RotateScreenService final : public IRotateScreenService {
 public:
  static ScreenOrientation GetTargetOrientation(DeviceType layout, ScreenOrientation initial);

  Task<> ChangeOrientationAsync(ScreenOrientation target) override;
  bool NeedChangeOrientation(DeviceType layout, ScreenOrientation& target) const override;
  bool NeedRevertOrientation() const override { return _orientationHasChanged; }
  Task<> RevertOrientationAsync() override;

 private:
  static Task<> ChangeOrientation(ScreenOrientation target);

  ScreenOrientation _lastOrientationState = ScreenOrientation::Unknown;
  bool _orientationHasChanged = false;
};

}  // namespace Korrelo::Lumeta
