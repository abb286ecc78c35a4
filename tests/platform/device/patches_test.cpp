/*
 * Checks how Patches::Of divides a drawn ring into opaque and blended rectangles, by counting the
 * rectangles over the centre of each pixel and inspecting the neighbours of those that are not
 * blended.
 */
#include "platform/device/patches.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Korrelo {
namespace {

// An opaque ring with a soft rim, in a bitmap whose sides are no whole number of cells.
Bitmap Ring() {
  Bitmap ring{{203, 171}};
  for (int y = 0; y < ring.size.y; ++y) {
    for (int x = 0; x < ring.size.x; ++x) {
      const float radius = Distance(Vec2(x, y), {112, 96});
      // The top byte is alpha, so the rim from 92 to 96 is half transparent, with its red halved
      // to match.
      ring.pixels.push_back(radius < 32 || radius > 96 ? 0 : radius > 92 ? 0x80800000 : 0xFFFF0000);
    }
  }
  return ring;
}

TEST(Patches, DrawEveryPixelOnceAndBlendWhereverFilteringWouldMeetAnEdge) {
  const Bitmap ring = Ring();
  const Patches patches = Patches::Of(ring);
  int copied = 0;
  int skipped = 0;
  for (int y = 0; y < ring.size.y; ++y) {
    for (int x = 0; x < ring.size.x; ++x) {
      const auto covers = [&](const Rect& patch) { return patch.Contains(Vec2(x, y) + 0.5f); };
      const auto opaque = std::ranges::count_if(patches.opaque, covers);
      const auto blended = std::ranges::count_if(patches.blended, covers);
      ASSERT_LE(opaque + blended, 1) << x << ", " << y;
      if (blended) continue;
      ++(opaque ? copied : skipped);
      // Filtering may read one pixel to each side, so a copied or skipped pixel needs neighbours
      // of the same alpha, 255 or 0.
      for (int row = std::max(y - 1, 0); row <= std::min(y + 1, ring.size.y - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, ring.size.x - 1);
             ++column) {
          ASSERT_EQ(ring.pixels[row * ring.size.x + column] >> 24, opaque ? 0xFFu : 0u)
              << x << ", " << y;
        }
      }
    }
  }
  // Blended pixels pass unchecked, so these floors rule out an answer that blends everything.
  EXPECT_GT(copied, 5000);
  EXPECT_GT(skipped, 2000);
}

}  // namespace
}  // namespace Korrelo
