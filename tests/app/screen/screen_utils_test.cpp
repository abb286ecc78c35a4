/*
 * Checks how a screen is classified by shape and physical size, and how lengths convert between
 * pixels, UI units and world units. The conversions depend on the camera's size as well as on the
 * resolution.
 */
#include "app/screen/screen_utils.h"

#include "app/screen/device_info.h"
#include "engine/render/camera.h"
#include "tests/support/engine_test.h"

namespace Korrelo::Lumeta {
namespace {

using ScreenUtilsTest = EngineTest;

TEST_F(ScreenUtilsTest, TellsDevicesAndScreensApart) {
  using enum ScreenType;
  const struct {
    IVec2 size;
    float dpi;
    ScreenType device;
    ScreenType screen;
    bool isIpad;
  } cases[] = {
      {{2480, 1600}, 264, Tablet, Tablet, true},  // 1.55 exactly
      {{2052, 1080}, 400, Phone, Phone, false},   // 1.9 exactly
      {{1080, 2400}, 400, Phone, LongPhone, false}, {{2560, 1600}, 300, Tablet, Phone, true},
      {{1920, 1080}, 314, Phone, Phone, false},  // Seven inches, but long.
      {{1024, 768}, 300, Phone, Tablet, true},      {{1024, 768}, 0, Tablet, Tablet, true},
  };
  // Device and screen type can differ. 1024x768 at 300 dpi has a diagonal of 1280 / 300 = 4.3
  // inches, so the device is a phone although the 1.33 shape is a tablet screen. A dpi of 0 gives
  // no usable diagonal, and the row expects a tablet.
  for (const auto& [size, dpi, device, screen, isIpad] : cases) {
    SCOPED_TRACE(ToString(Vec2(size)));
    Configure({.screen = size, .dpi = dpi});
    EXPECT_EQ(ScreenUtils::GetDeviceType(), device);
    EXPECT_EQ(ScreenUtils::GetScreenType(), screen);
    EXPECT_EQ(DeviceInfo::IsIpad(), isIpad);
  }
}

TEST_F(ScreenUtilsTest, MeasuresInUiAndWorldUnits) {
  Configure({.screen = {1600, 900}});
  SceneObject& camera = Open().AddObject("Camera");
  camera.Add<Camera>(4.5f);
  EXPECT_THAT(ScreenUtils::ScreenSizeUI(), IsNear(Vec2(1920, 1080)));
  EXPECT_THAT(ScreenUtils::ScreenSize(), IsNear(Vec2(16, 9)));
  // The camera shows 9 units of height, so 0.75 of the way up is -4.5 + 0.75 * 9 = 2.25, and x 0
  // is the left edge at -8.
  EXPECT_THAT(ScreenUtils::GetScreenInWorldPoint(0, 0.75f), IsNear(Vec2(-8, 2.25f)));
  EXPECT_THAT(ScreenUtils::PointsToPixels(Vec2(1, 2)), IsNear(Vec2(120, 240)));
  EXPECT_NEAR(ScreenUtils::PixelsToPoints(60), 0.5f, 1e-4f);

  Resize({900, 1600});
  EXPECT_FLOAT_EQ(ScreenUtils::ConstantValueUI(2), 2 * 607.5f);
  camera.SetPosition({0, 1});
  EXPECT_NEAR(ScreenUtils::ScreenHeight(), 11, 1e-4f);
}

}  // namespace
}  // namespace Korrelo::Lumeta
