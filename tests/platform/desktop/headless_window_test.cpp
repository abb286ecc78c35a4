/*
 * Checks the screen a window gives for a requested shape: the window's own size where the shape
 * fits, otherwise a smaller area within it.
 */
#include "platform/desktop/headless_window.h"

#include <gtest/gtest.h>

namespace Korrelo {
namespace {

TEST(HeadlessWindow, AShapeThatTheWindowLacksIsFittedUpright) {
  // A landscape screen is kept between limits: 1280x1024 stays, but 960x1080 is cut to a height of
  // 800, and 5120x1440 to a width of 3733. Neither side drops below one pixel, as 5000x1 in
  // portrait shows.
  const struct {
    IVec2 window;
    ScreenShape shape;
    IVec2 screen;
  } cases[] = {
      {{1280, 800}, ScreenShape::Landscape, {1280, 800}},
      {{1280, 800}, ScreenShape::Portrait, {500, 800}},
      {{800, 1280}, ScreenShape::Landscape, {800, 500}},
      {{2048, 1536}, ScreenShape::Landscape, {2048, 1536}},
      {{1280, 1024}, ScreenShape::Landscape, {1280, 1024}},
      {{2400, 930}, ScreenShape::Landscape, {2400, 930}},
      {{960, 1080}, ScreenShape::Landscape, {960, 800}},
      {{5120, 1440}, ScreenShape::Landscape, {3733, 1440}},
      {{1, 1}, ScreenShape::Landscape, {1, 1}},
      {{800, 1280}, ScreenShape::Any, {800, 1280}},
      {{5000, 1}, ScreenShape::Portrait, {1, 1}},
  };
  for (const auto& [size, shape, screen] : cases) {
    HeadlessWindow window(size);
    window.RequestShape(shape);
    EXPECT_EQ(window.ScreenSize(), screen) << size.x << "x" << size.y;
  }
}

}  // namespace
}  // namespace Korrelo
