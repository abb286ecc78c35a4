/*
 * Paints through small lambdas wrapped as drawables and then samples single pixels of the captured
 * frame. Points are in world units with the origin in the middle, and green means that nothing was
 * painted there. The samples lie just inside and just outside the edges that the arguments imply,
 * so a shift in slicing, filling, rounding or clipping changes a colour.
 */
#include "engine/render/painter.h"

#include "tests/engine/render/picture_test.h"

namespace Korrelo {
namespace {

// Turns a function into something that the scene can draw. Its bounds are empty, and the tests
// still expect it to be painted.
class Sketch : public Drawable {
 public:
  explicit Sketch(std::function<void(Painter&)> paint, bool overlay = false)
      : _paint(std::move(paint)), _overlay(overlay) {}

  bool IsOverlay() const override { return _overlay; }
  Rect Bounds() const override { return {}; }
  void Paint(Painter& painter) override { _paint(painter); }

 private:
  std::function<void(Painter&)> _paint;
  bool _overlay;
};

class Painting : public PictureTest {
 protected:
  // Stores the function in the active scene. It runs when a frame is drawn, after this call has
  // returned, so it must not hold references to the caller's locals.
  static void Paint(std::function<void(Painter&)> paint, bool overlay = false) {
    Scenes::Active().AddObject("Sketch").Add<Sketch>(std::move(paint), overlay);
  }
};

TEST_F(Painting, ASlicedPictureKeepsItsBorders) {
  Paint([](Painter& painter) {
    // Borders of 20 pixels at 0.01 units each are 0.2 wide, whatever the size of the rectangle:
    // the left one ends at x = -2.8, between the first two samples.
    painter.DrawSliced("tests/render/frame", {{-3, -1}, {3, 1}}, {20, 20, 20, 20, 0.01f}, {},
                       kWhite);
  });
  ExpectColors({{{-2.9f, 0}, kBlue}, {{-2.6f, 0}, kRed}, {{0, 0.9f}, kBlue}, {{0, 0.7f}, kRed}});
}

TEST_F(Painting, AFilledPictureIsCutAndNotSqueezed) {
  Paint([](Painter& painter) {
    // The full width is 4, so 0.6 of it ends at x = -1.6, and the change from red to blue stays in
    // the middle at -2. Squeezing would move that change to -2.8.
    painter.DrawFilled("tests/render/flag", {{-4, 1}, {0, 3}}, {Fill::From::Left, 0.6f}, {},
                       kWhite);
    // 0.3 of a turn is 108 degrees, clockwise from the top around (2, -1). The sample at (3.5,
    // -1.3) lies at about 101 degrees and is painted, the one at (3.5, -1.7) at about 115 and is
    // not.
    painter.DrawFilled({}, {{0, -3}, {4, 1}}, {Fill::From::Clockwise, 0.3f}, {}, kBlack);
  });
  ExpectColors({{{-2.1f, 2.5f}, kRed},
                {{-1.8f, 2.5f}, kBlue},
                {{-1.5f, 2.5f}, kGreen},
                {{3.9f, 0.9f}, kBlack},
                {{3.5f, -1.3f}, kBlack},
                {{3.5f, -1.7f}, kGreen},
                {{1.9f, 0}, kGreen}});
}

TEST_F(Painting, EachCornerHasItsOwnRadiusAndClipsNest) {
  Paint([](Painter& painter) {
    // The rounding circle has its centre at (-2, 0) and radius 1: (-2.9, 0.9) is about 1.27 away
    // and stays green, while the square top right corner is filled.
    painter.DrawRounded({}, {{-3, -1}, {-1, 1}}, {.topLeft = 1}, {}, kRed);
    painter.PushClip({{0, -2}, {2, 2}});
    // What counts is the overlap of both clips, from (1, 0) to (2, 1). So (2.5, 0.5) stays green
    // although the inner clip alone would let it through.
    painter.PushClip({{1, 0}, {3, 1}});
    painter.DrawStretched({}, {{-9, -9}, {9, 9}}, {}, kBlue);
    painter.PopClip();
    // With the inner clip popped the outer one holds again and cuts this off at y = -2.
    painter.DrawStretched({}, {{-9, -9}, {9, -1}}, {}, kBlack);
    painter.PopClip();
  });
  ExpectColors({{{-2.9f, 0.9f}, kGreen},
                {{-2.6f, 0.6f}, kRed},
                {{-1.05f, 0.95f}, kRed},
                {{1.5f, 0.5f}, kBlue},
                {{2.5f, 0.5f}, kGreen},
                {{0.5f, -1.5f}, kBlack},
                {{0.5f, -2.5f}, kGreen}});
}

TEST_F(Painting, AnOverlayLiesAboveTheWorldAndItsPixelsStayCrisp) {
  Paint(
      [](Painter& painter) {
        // An overlay is placed in screen pixels counted from the bottom. The odd 0.4 has to be
        // rounded away, or the two pixels would blend with their neighbours. Row 300 from the
        // bottom is row 299 from the top in a captured frame 600 high.
        painter.DrawTexture(Texture({{2, 1}, {0xFFFF0000, 0xFF0000FF}}),
                            {{400.4f, 300.4f}, {402.4f, 301.4f}}, {});
      },
      /*overlay=*/true);
  // Even an order of 1000 leaves a sprite of the world below the overlay.
  Show("tests/render/block", {0, 0}, 1000);
  const Texture screen = Rendering::Capture();
  EXPECT_THAT(screen.PixelAt({400, 299}), IsNear(kRed));
  EXPECT_THAT(screen.PixelAt({401, 299}), IsNear(kBlue));
  EXPECT_THAT(screen.PixelAt({402, 299}), IsNear(kWhite));
}

TEST_F(Painting, ASpriteOfATextureHas100PixelsToTheUnit) {
  Show(Sprite(Texture::Solid({200, 100}, kRed), /*pivot=*/{0, 0}));
  ExpectColors({{{1.9f, 0.9f}, kRed}, {{2.1f, 0.9f}, kGreen}, {{-0.1f, 0.5f}, kGreen}});
}

// What an opaque picture hides is left out of the frame, mirrored or not, and nothing else.
TEST_F(Painting, PicturesUnderAnOpaqueOneShowOnlyAroundIt) {
  Show(Sprite(Texture::Solid({400, 300}, kRed), /*pivot=*/{0, 0}), {-3, -2}, 0);
  Show(Sprite(Texture::Solid({200, 200}, kBlue.WithAlpha(0.5f)), {0, 0}), {-2.5f, -1.5f}, 1);
  SpriteRenderer& cover = Show(Sprite(Texture::Solid({200, 200}, kWhite), {0, 0}), {0, -1}, 2);
  // Mirrored about its pivot in the corner, it covers x from -2 to 0 instead of 0 to 2. Leaving
  // out what lies beneath by the unmirrored rectangle would lose the red at (0.5, 0.5).
  cover.Object().SetScale({-1, 1});
  Show("tests/render/ball", {-1, 0}, 3);
  ExpectColors({{{-2.8f, -1.8f}, kRed},
                {{-2.2f, -1.2f}, Color{0.5f, 0, 0.5f}},
                {{-1.9f, -0.9f}, kWhite},
                {{-0.1f, 0.9f}, kWhite},
                {{-1, 0}, kRed},
                {{-1.5f, -1.3f}, Color{0.5f, 0, 0.5f}},
                {{0.5f, 0.5f}, kRed},
                {{1.5f, 0.5f}, kGreen}});
}

}  // namespace
}  // namespace Korrelo
