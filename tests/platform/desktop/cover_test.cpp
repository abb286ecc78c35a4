/*
 * Checks Cover against a plain pixel count: the pieces it leaves of a drawn rectangle must
 * together hold each uncovered pixel once, and a rectangle is hidden when a single added one
 * contains it.
 */
#include "platform/desktop/cover.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Korrelo {
namespace {

bool CoversPixel(const Rect& rect, int x, int y) {
  // A pixel belongs to a rectangle when its centre is inside. For the left edge at -5.5, pixel -6
  // has its centre right on the edge and is out, while -5 is in.
  const Vec2 centre = Vec2(x, y) + 0.5f;
  return centre.x > rect.min.x && centre.x < rect.max.x && centre.y > rect.min.y &&
         centre.y < rect.max.y;
}

TEST(Cover, LeavesEveryPixelThatIsNotCoveredToExactlyOnePiece) {
  Cover cover;
  // Uneven edges, one inside another, overlapping ones, and one too thin to count.
  for (const Rect& rect : {Rect{{10.4f, 20.6f}, {90.2f, 70.5f}}, Rect{{30, 30}, {60, 60}},
                           Rect{{70, 50}, {140.7f, 120}}, Rect{{0, 100}, {200, 110}}}) {
    cover.Add(rect);
  }
  const Rect drawn{{-5.5f, 0.25f}, {150.5f, 130.75f}};
  const std::vector<Rect> pieces = cover.Uncovered(drawn);
  const Rect thin{{0, 100}, {200, 110}};
  int left = 0;
  for (int y = -10; y < 140; ++y) {
    for (int x = -10; x < 160; ++x) {
      const auto count = std::ranges::count_if(
          pieces, [&](const Rect& piece) { return CoversPixel(piece, x, y); });
      // Uneven edges shrink to whole pixels: 10.4 to 90.2 covers x from 11 to 89. The rectangle
      // from 30 to 60 adds nothing, and the thin one is absent because its pixels must still be
      // drawn.
      const bool isCovered =
          (x >= 11 && x < 90 && y >= 21 && y < 70) || (x >= 70 && x < 140 && y >= 50 && y < 120);
      const bool isDrawn = CoversPixel(drawn, x, y);
      ASSERT_EQ(count, isDrawn && !isCovered ? 1 : 0) << x << ", " << y;
      left += count > 0 && CoversPixel(thin, x, y);
    }
  }
  EXPECT_GT(left, 0);
}

TEST(Cover, HidesOnlyWhatLiesWhollyInOneRectangle) {
  Cover cover;
  cover.Add({{0, 0}, {100, 100}});
  cover.Add({{100, 0}, {200, 100}});
  EXPECT_TRUE(cover.Hides({{0.5f, 10}, {100, 99.5f}}));
  // The two rectangles cover this one between them, but it crosses their seam at x = 100.
  EXPECT_FALSE(cover.Hides({{90, 10}, {110, 20}}));
  EXPECT_FALSE(cover.Hides({{-1, 10}, {50, 20}}));
  EXPECT_FALSE(Cover().Hides({{10, 10}, {20, 20}}));
}

}  // namespace
}  // namespace Korrelo
