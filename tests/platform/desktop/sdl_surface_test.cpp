#include "platform/desktop/sdl_surface.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace Korrelo {
namespace {

constexpr IVec2 kScreen{640, 480};

Bitmap Plain(std::uint32_t pixel) {
  return {kScreen,
          std::vector<std::uint32_t>(static_cast<std::size_t>(kScreen.x) * kScreen.y, pixel)};
}

std::uint32_t Shown(SdlSurface& surface, const SurfaceTexture& texture) {
  surface.Begin(kBlack);
  const Vec2 size(kScreen);
  const std::array<Vertex, 4> quad{{{{0, 0}, kWhite, {0, 0}},
                                    {{size.x, 0}, kWhite, {1, 0}},
                                    {size, kWhite, {1, 1}},
                                    {{0, size.y}, kWhite, {0, 1}}}};
  const std::array indices{0, 1, 2, 0, 2, 3};
  surface.DrawTriangles(&texture, quad, indices);
  const Bitmap shown = surface.ReadPixels();
  return shown.pixels.at(shown.pixels.size() / 2 + kScreen.x / 2) | 0xFF000000;
}

// Picture workers read the environment while the first surface is made, so nothing may be added
// to it then.
TEST(SdlSurface, TheDriversThreadsAreSetBeforeAnySurfaceIsMade) {
  EXPECT_NE(std::getenv("LP_NUM_THREADS"), nullptr);
}

// A large texture that is let go is kept for the next bitmap of its size, and one can be made
// ahead of its bitmap.
TEST(SdlSurface, ATextureTakenUpAgainOrMadeAheadShowsOnlyItsNewPixels) {
  SdlSurface surface("offscreen", "Test", kScreen, 0);
  constexpr std::uint32_t kRedPixel = 0xFFFF0000;
  constexpr std::uint32_t kBluePixel = 0xFF0000FF;
  enum class Between { Nothing, Release, ReleaseAndExpect };
  for (const Between between : {Between::Nothing, Between::Release, Between::ReleaseAndExpect}) {
    auto red = surface.Upload(Plain(kRedPixel), nullptr);
    EXPECT_EQ(Shown(surface, *red), kRedPixel);
    red.reset();
    if (between != Between::Nothing) surface.ReleaseSpares();
    if (between == Between::ReleaseAndExpect) surface.Expect(kScreen);
    const auto blue = surface.Upload(Plain(kBluePixel), nullptr);
    EXPECT_EQ(Shown(surface, *blue), kBluePixel);
  }
}

}  // namespace
}  // namespace Korrelo
