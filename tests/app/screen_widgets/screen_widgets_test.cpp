/*
 * Checks widgets that react to time and size: a throttled resize report, a rectangle that keeps
 * its proportions, and a frame rate label. All share the canvas that the fixture creates in a
 * fresh scene.
 */
#include "app/screen_widgets/dimensions_change_checker.h"
#include "app/screen_widgets/fps_stats.h"
#include "app/screen_widgets/relative_streching.h"
#include "engine/ui/build.h"
#include "tests/support/engine_test.h"

namespace Korrelo::Lumeta {
namespace {

class ScreenWidgetsTest : public EngineTest {
 protected:
  Canvas& canvas = AddCanvas(Open(), "Canvas");
};

TEST_F(ScreenWidgetsTest, TwoResizesWithinHalfASecondAreReportedOnce) {
  auto& checker = AddRect(canvas, "Page").Object().Add<DimensionsChangeChecker>();
  int reports = 0;
  checker._onDimensionsChange.Subscribe(checker, [&] { ++reports; });
  Advance(1s);
  Resize({1000, 800});
  // This second resize falls into the quiet time after the first and is not reported later either.
  // The log therefore names 1000x800, and the count stays 1 after a full second.
  Resize({1100, 800});
  Advance(1s);
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(Logged("Window dimensions changed to 1000x800"));

  Resize({1200, 800});
  EXPECT_EQ(reports, 2);
}

TEST_F(ScreenWidgetsTest, StretchingKeepsTheFirstShapeAndPrefersTheWidth) {
  UiRect& rect = AddRect(canvas, "Picture", Placement{.sizeDelta = {200, 100}});
  auto& stretching = rect.Object().Add<RelativeStreching>();
  stretching.height = 30;
  Step();
  EXPECT_THAT(rect.Size(), IsNear(Vec2(60, 30)));
  // The height of 30 is still set, yet the width wins: the 200x100 start gives a ratio of 2, so
  // 500 wide means 250 high.
  stretching.width = 500;
  Step();
  EXPECT_THAT(rect.Size(), IsNear(Vec2(500, 250)));
}

TEST_F(ScreenWidgetsTest, TheFrameRateLabelSettlesAndOutlivesItsScene) {
  canvas.Object().Add<FpsStats>().fpsText = AddRect(canvas, "Label").Object().Add<Text>();
  Step();
  Open([](Scene&) {}, "Next");
  Advance(3s);
  EXPECT_TRUE(IsActive("FPSCanvasDD"));
  // The smoothed frame time comes from below, and the rate is rounded up.
  EXPECT_THAT(Seen("Label").text, testing::AnyOf("FPS: 60", "FPS: 61"));
}

}  // namespace
}  // namespace Korrelo::Lumeta
