/*
 * Checks which way the screen faces after direct requests, changed permissions and a resized
 * window, and that its width and height follow.
 */
#include "engine/device/screen.h"

#include "platform/desktop/headless_window.h"
#include "tests/support/engine_test.h"

namespace Korrelo {
namespace {

using enum ScreenOrientation;
using ScreenTest = EngineTest;

// Sets all four sides, switching off those not named, so no earlier permission lingers.
void AllowOnly(std::initializer_list<ScreenOrientation> sides) {
  for (const auto side : {Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight}) {
    Screen::AllowAutorotation(side, std::ranges::count(sides, side) > 0);
  }
}

TEST_F(ScreenTest, TurnsToTheSideAskedForAndStaysThereUnderAutorotation) {
  Screen::SetOrientation(Portrait);
  AllowOnly({Portrait, PortraitUpsideDown});
  Screen::SetOrientation(AutoRotation);
  EXPECT_EQ(Screen::Orientation(), Portrait);
  EXPECT_LT(Screen::Width(), Screen::Height());

  Screen::SetOrientation(LandscapeRight);
  AllowOnly({LandscapeLeft, LandscapeRight});
  // Unknown leaves the screen on its present side, which is among the allowed ones.
  Screen::SetOrientation(Unknown);
  EXPECT_EQ(Screen::Orientation(), LandscapeRight);
  EXPECT_EQ(Screen::Size(), Vec2(1280, 800));
}

TEST_F(ScreenTest, FollowsTheWindowOnlyAmongTheAllowedSides) {
  AllowOnly({LandscapeLeft});
  Resize({800, 1280});
  // The window is now tall, but no upright side is allowed.
  EXPECT_EQ(Screen::Orientation(), LandscapeLeft);

  AllowOnly({LandscapeLeft, PortraitUpsideDown});
  // Allowing an upright side is enough to turn the screen, with no new resize.
  EXPECT_EQ(Screen::Orientation(), PortraitUpsideDown);
  EXPECT_EQ(Screen::Size(), Vec2(800, 1280));
}

}  // namespace
}  // namespace Korrelo
