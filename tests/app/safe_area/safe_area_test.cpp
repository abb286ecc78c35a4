/*
 * Turns a window with a notch and checks that a page and a tinted overlay keep to the usable area,
 * and that the service remembers one area for each orientation. The fixture sets the window
 * upright before a test opens a scene or starts the service.
 */
#include "app/safe_area/safe_area.h"

#include "app/safe_area/safe_area_service.h"
#include "app/safe_area/safe_area_visualizer.h"
#include "engine/ui/build.h"
#include "platform/desktop/headless_window.h"
#include "tests/support/engine_test.h"

namespace Korrelo::Lumeta {
namespace {

class SafeAreaTest : public EngineTest {
 protected:
  SafeAreaTest() { HoldUpright(); }

  // The notch is at the top, or after the turn at the left.
  void HoldUpright() { Hold({1080, 2400}, {{0, 100}, {1080, 2400}}); }
  void TurnSideways() { Hold({2400, 1080}, {{100, 0}, {2400, 1080}}); }
  // The area is given from the top and expected from the bottom: with a height of 2400, a notch of
  // 100 at the top leaves 0 to 2300.
  void Hold(IVec2 size, Rect areaFromTop) {
    GetWindow().Resize(size);
    GetWindow().SetSafeArea(areaFromTop);
  }

  static void ExpectCovers(const UiRect& rect, Rect area) {
    EXPECT_THAT(rect.ScreenBox().min, IsNear(area.min, 0.1f));
    EXPECT_THAT(rect.ScreenBox().max, IsNear(area.max, 0.1f));
  }

  const Rect upright{{0, 0}, {1080, 2300}};
  const Rect sideways{{100, 0}, {2400, 1080}};
};

TEST_F(SafeAreaTest, ARectangleAndTheOverlayFollowTheNotchThroughATurn) {
  UiRect& page = AddRect(AddCanvas(Open(), "Canvas"), "Page");
  page.Object().Add<SafeArea>();
  const Ref<UiRect> tint = SafeAreaVisualizer::CreateVisualizer().Object().Require<UiRect>();
  Step();
  ExpectCovers(page, upright);
  ExpectCovers(*tint, upright);

  TurnSideways();
  Step(2);
  ExpectCovers(page, sideways);
  // The page goes with its scene, but the overlay must survive the change.
  Open([](Scene&) {}, "Next");
  ExpectCovers(*tint, sideways);
}

TEST_F(SafeAreaTest, TheCacheHoldsOneAreaForEachOrientationUntilItIsReset) {
  SafeAreaService service;
  // The window is upright here, so the upright area enters the cache before the turn adds the
  // other.
  service.Initialize();
  TurnSideways();
  EXPECT_EQ(service.GetCachedData(), sideways);

  const Rect whole{{0, 0}, {1080, 2400}};
  Hold({1080, 2400}, whole);
  // The service's direct answer follows the window at once, while the cached upright area stays
  // old until it is reset.
  EXPECT_EQ(service.SafeArea(), whole);
  // Dropping the landscape entry must not touch the upright one.
  service.ResetCacheForOrientation(/*forLandscape=*/true);
  EXPECT_EQ(service.GetCachedData(), upright);
  // Without the flag the entry for the present orientation is renewed.
  service.ResetCache(/*resetAllCache=*/false);
  EXPECT_EQ(service.GetCachedData(), whole);
}

}  // namespace
}  // namespace Korrelo::Lumeta
