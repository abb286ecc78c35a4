/*
 * Follows sprites from their file to the screen: name, size and pivot, the place given by object
 * and camera, the stacking, clips, groups and looks, and files that can't be used. Most tests put
 * sprites into the green scene and compare a few pixels. The flag helps to tell directions apart,
 * being red on the left, blue at the upper right and empty at the lower right.
 */
#include "platform/base/faults.h"
#include "tests/engine/render/picture_test.h"

namespace Korrelo {
namespace {

using Sprites = PictureTest;

TEST_F(Sprites, KnowTheirNameSizeAndPivotWithoutBeingRasterised) {
  const SpriteRenderer& ball = Show("tests/render/ball", {1, 0});
  // These frames are stepped without drawing, which is why the count at the end can be 0.
  Step(3);
  EXPECT_EQ(ball.GetSprite().WithLook(Look::Grey).Name(), "ball");
  EXPECT_THAT(ball.Bounds().min, IsNear(Vec2(0, -1.4f)));
  EXPECT_THAT(ball.Bounds().max, IsNear(Vec2(2, 1)));
  // World (2, 1) in screen pixels from the lower left: 400 + 200 and 300 + 100.
  EXPECT_THAT(ball.Describe().box.max, IsNear(Vec2(600, 400)));
  EXPECT_EQ(Rendering::GetStatistics().rasterised, 0);
}

// Once something has been drawn, sizes are read from the root's tag instead of the parsed file.
TEST_F(Sprites, HaveTheSameSizeAndPivotWhereFramesAreDrawn) {
  Rendering::Capture();
  const Sprite shifted("tests/rigs/crane-yellow");
  EXPECT_THAT(shifted.Size(), IsNear(Vec2(1, 3)));
  EXPECT_THAT(shifted.PivotInFile(), IsNear(Vec2(50, 300)));
}

TEST_F(Sprites, FollowTheirObjectAndTheCamera) {
  Show("tests/render/flag", {-2, 2});
  Show("tests/render/flag", {2, 2}).SetFlipX(true);
  SpriteRenderer& turned = Show("tests/render/flag", {0, -1});
  // Turned by 90 degrees the red left side points down and the blue part lies at the upper left.
  // At scale 1.5 the flag reaches from y = -2.5 to 0.5, which puts the samples at -2.4 and 0.4
  // just inside.
  turned.Object().SetRotation(90);
  turned.Object().SetScale(1.5f);
  Show("tests/render/flag", {3, -1}).SetAlpha(0.5f);
  // With the camera here the screen shows x from -3.5 to 4.5 and y from -2.75 to 3.25, whose upper
  // right corner is what ScreenToWorld() must return.
  Camera::Main()->Object().SetPosition({0.5f, 0.25f});
  ExpectColors({{{-2.5f, 2}, kRed},
                {{-1.5f, 2.25f}, kBlue},
                {{-1.5f, 1.75f}, kGreen},
                {{2.5f, 2}, kRed},
                {{0, -2.4f}, kRed},
                {{-0.4f, 0.4f}, kBlue},
                {{2.5f, -1}, {0.5f, 0.5f, 0}}});
  EXPECT_THAT(Camera::Main()->ScreenToWorld({800, 600}), IsNear(Vec2(4.5f, 3.25f)));
}

TEST_F(Sprites, StackByLayerThenOrderThenDepthThenAge) {
  SpriteRenderer& red = Show("tests/render/block");
  SpriteRenderer& blue = Show("tests/render/block");
  red.SetColor(kRed);
  blue.SetColor(kBlue);
  // All else being equal the later one lies on top. Each step below then overrules the one before
  // with a stronger criterion: the lesser depth, the higher order, the later layer.
  ExpectColors({{{0, 0}, kBlue}});
  red.Object().SetDepth(-1);
  ExpectColors({{{0, 0}, kRed}});
  blue.SetOrder(1);
  ExpectColors({{{0, 0}, kBlue}});
  SortingLayers::Add("Front");
  red.SetSortingLayer("Front");
  ExpectColors({{{0, 0}, kRed}});
  red.SetEnabled(false);
  blue.Object().SetActive(false);
  ExpectColors({{{0, 0}, kGreen}});
}

TEST_F(Sprites, AClipHoldsForItsOwnSpriteAlone) {
  // The clip takes away the flag's left end and its lower half. The block lies outside this
  // rectangle and is drawn in full.
  Show("tests/render/flag").SetClip(Rect{{-0.5f, 0}, {5, 5}});
  Show("tests/render/block", {-3, -2}, 1);
  ExpectColors({{{-0.25f, 0.25f}, kRed},
                {{-0.75f, 0.25f}, kGreen},
                {{-0.25f, -0.25f}, kGreen},
                {{-3, -2}, kWhite}});
}

TEST_F(Sprites, AGroupIsDrawnAloneOnItsPivot) {
  const Sprite blue = Sprite::Group("tests/render/flag", "blue");
  EXPECT_THAT(blue.Size(), IsNear(Vec2(1, 0.5f), 0.08f));
  Show(blue);
  // The blue part extends up and to the right from the object's position, so it starts at x = 0,
  // and none of the red beside it in the file shows.
  ExpectColors({{{0.5f, 0.25f}, kBlue}, {{-0.015f, 0.25f}, kGreen}, {{0.5f, -0.1f}, kGreen}});
}

TEST_F(Sprites, WhatIsBorrowedFromAnotherFileKeepsItsOwnClipPath) {
  Show("tests/render/borrower");
  ExpectColors({{{0, 0}, kRed}, {{0.9f, 0.9f}, kGreen}});
}

TEST_F(Sprites, LooksAreMadeFromThePictureWithoutItsShadow) {
  Show("tests/render/ball", {-2.5f, 0}).SetLook(Look::Grey);
  SpriteRenderer& silhouette =
      Show(Sprite("tests/render/ball").WithLook(Look::Silhouette), {2.5f, 0});
  silhouette.SetColor(kBlue);
  Show("tests/render/ball").SetLook(Look::Outline);
  // The samples at y = -1.2 lie where the ball's bounds still reach but only its shadow would be,
  // so they have to stay green. Pure red turns to a grey of 0.3, its share in brightness.
  ExpectColors({{{-2.5f, 0}, {0.3f, 0.3f, 0.3f}},
                {{2.5f, 0}, kBlue},
                {{2.5f, -1.2f}, kGreen},
                {{0, 0}, {0.05f, 0.83f, 0.05f}},
                {{0, -1.2f}, kGreen}});

  const Texture screen = Rendering::Capture();
  const auto rim = [&](float degrees) {
    return screen.PixelAt(IVec2(Vec2(400, 300) + Rotated({80, 0}, degrees)));
  };
  // Red tells the dashes from the rest, as the green backdrop has none.
  const auto isWhite = [&](float degrees) { return rim(degrees).r > 0.5f; };
  int dashes = 0;
  float gaps = 0;
  float gapGreen = 0;
  for (float degrees = 0; degrees < 360; ++degrees) {
    // Counts each change from gap to dash, so a dash counts once however wide it is. The last step
    // compares 360 with 359 degrees and closes the circle. A count of 18 means one dash every 20
    // degrees.
    dashes += isWhite(degrees + 1) > isWhite(degrees);
    if (!isWhite(degrees)) {
      ++gaps;
      gapGreen += rim(degrees).g;
    }
  }
  EXPECT_EQ(dashes, 18);
  // Between its dashes the rim is darker than the inside, so that it shows on a pale backdrop too.
  EXPECT_LT(gapGreen / gaps, 0.83f - 0.1f);
}

TEST_F(Sprites, AMissingOrBrokenPictureIsOneFaultAndTheRestIsDrawn) {
  int faults = 0;
  for (const std::string name : {"absent", "broken", "dangling"}) {
    Show("tests/render/" + name);
    Show("tests/render/" + name).SetLook(Look::Outline);
    Show(Sprite::Group("tests/render/" + name, "part"));
    // A file is reported at its first use. Asking for it again with a look, or for a part of it,
    // adds nothing to the count.
    EXPECT_EQ(FaultCount(), ++faults) << name;
    EXPECT_TRUE(Logged("tests/render/" + name));
  }
  // Here the file is good and just the part is lacking, which is a fault of its own: three files
  // and this one make four.
  Show(Sprite::Group("tests/render/flag", "purple"));
  Show("tests/render/block", {2, 0});
  // A picture that can't be shown leaves the backdrop as it is, and the block after it is still
  // drawn.
  ExpectColors({{{0, 0}, kGreen}, {{2, 0}, kWhite}});
  ExpectFaults(faults + 1);
}

}  // namespace
}  // namespace Korrelo
