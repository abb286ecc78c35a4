/*
 * Fits the camera to the screen's shape, clears the menu's saved position, and moves a canvas
 * rectangle with the world.
 */
#include "menu/main_menu/small_components.h"

#include "app/screen/screen_utils.h"
#include "engine/ui/canvas.h"
#include "menu/main_menu/main_menu_controller.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

float MainMenuCameraSetings::SizeForScreen() const {
  if (ScreenUtils::IsPhone()) return _middlePhoneCameraSize;
  // A screen that is neither phone nor tablet counts as a long phone.
  return ScreenUtils::IsTablet() ? _tabletPhoneCameraSize : _longPhoneCameraSize;
}

void MainMenuCameraSetings::ScreenResolutionSettings() const {
  Camera::Main()->SetOrthographicSize(SizeForScreen());
  Log::Info("{}", ScreenUtils::IsPhone()    ? "IsPhone"
                  : ScreenUtils::IsTablet() ? "IsTablet"
                                            : "IsLongPhone");
}

void ClearMenuPosition::ResetMenuSavedPosition() { MainMenuController::ResetMenuSavedPosition(); }

void PinnedToHeight::FollowCamera() {
  const Rect view = Camera::Main()->ViewBounds();
  // Pinned to 15, with the view 10 high and centred on 5, the rectangle is 1 screen away: one
  // canvas height up.
  const float screensAway = (_height - view.Center().y) / view.Height();
  GetRect().SetAnchoredY(screensAway * Canvas::Over(Object())->Size().y);
}

}  // namespace Korrelo::Lumeta
