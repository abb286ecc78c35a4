/*
 * Works out which way up a layout wants the screen, turns it, and can turn it back.
 * ChangeOrientationAsync notes the current orientation before it turns, and RevertOrientationAsync
 * goes back to that note. Both use ChangeOrientation, which returns without a wait if the screen
 * already stands as asked.
 */
#include "menu/onboarding/rotate_screen_service.h"

#include "engine/async/waits.h"

namespace Korrelo::Lumeta {
namespace {

using enum ScreenOrientation;

// For the screen to take its new size.
constexpr float kTurnTime = 0.2f;

}  // namespace

// Keeps the current side if it suits the layout: a tablet in LandscapeRight stays there, while one
// in Portrait gets LandscapeLeft.
ScreenOrientation RotateScreenService::GetTargetOrientation(DeviceType layout,
                                                            ScreenOrientation initial) {
  if (layout == DeviceType::Tablet) return initial == LandscapeRight ? initial : LandscapeLeft;
  return initial == PortraitUpsideDown ? initial : Portrait;
}

bool RotateScreenService::NeedChangeOrientation(DeviceType layout,
                                                ScreenOrientation& target) const {
  target = GetTargetOrientation(layout, Screen::Orientation());
  return target != Screen::Orientation();
}

Task<> RotateScreenService::ChangeOrientationAsync(ScreenOrientation target) {
  _lastOrientationState = Screen::Orientation();
  _orientationHasChanged = true;
  co_await ChangeOrientation(target);
}

Task<> RotateScreenService::RevertOrientationAsync() {
  co_await ChangeOrientation(_lastOrientationState);
  _orientationHasChanged = false;
  _lastOrientationState = Screen::Orientation();
}

Task<> RotateScreenService::ChangeOrientation(ScreenOrientation target) {
  if (target == Screen::Orientation()) co_return;
  Screen::SetOrientation(target);
  const bool isUpright = target == Portrait;
  Screen::AllowAutorotation(LandscapeLeft, !isUpright);
  Screen::AllowAutorotation(LandscapeRight, !isUpright);
  Screen::AllowAutorotation(Portrait, isUpright);
  Screen::AllowAutorotation(PortraitUpsideDown, isUpright);
  // The turn itself is forced above. Handing over to autorotation afterwards lets the device still
  // be flipped between the two sides just allowed.
  Screen::SetOrientation(AutoRotation);
  co_await Seconds(kTurnTime);
}

}  // namespace Korrelo::Lumeta
