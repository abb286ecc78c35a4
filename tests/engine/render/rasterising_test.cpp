/*
 * Watches when pictures are turned into pixels, how many bytes those rasters hold and when they
 * are let go. The tests draw frames one by one and read the statistics in between, where the
 * number of rasterisations is a running total within a test. A raster may be made ahead for a
 * hidden picture, cover just the part in view, or be replaced when the scale changes, and each
 * case is pinned by counts or byte limits.
 */
#include "engine/loop/engine.h"
#include "tests/engine/render/picture_test.h"

namespace Korrelo {
namespace {

class Rasterising : public PictureTest {
 protected:
  static void DrawFrames(int count) {
    // The fixed step makes frame counts stand for time: 60 frames are one second. Drawing is asked
    // for explicitly, since rasters are made for drawn frames.
    for (int i = 0; i < count; ++i) Engine::RunFrame(1.f / 60, Engine::Drawing::Draw);
  }

  static int Rasterised() { return Rendering::GetStatistics().rasterised; }
};

TEST_F(Rasterising, AnEdgeIsSharpAtAnyScaleAndScreenSize) {
  Show("tests/render/flag").Object().SetScale(3);
  for (const IVec2& size : {IVec2(320, 240), IVec2(2048, 1536)}) {
    Resize(size);
    const Texture screen = Rendering::Capture();
    ASSERT_EQ(screen.Size(), size);
    // Two neighbouring pixels on either side of the middle. A small raster stretched to this size
    // would blend them. The row is a little above the middle because the flag's lower right part
    // is empty.
    EXPECT_THAT(screen.PixelAt({size.x / 2 - 1, size.y * 0.4f}), IsNear(kRed));
    EXPECT_THAT(screen.PixelAt({size.x / 2, size.y * 0.4f}), IsNear(kBlue));
  }
}

TEST_F(Rasterising, AChangingScaleIsFollowedInFewStepsAndOnlyWhenItMatters) {
  SceneObject& ball = Show("tests/render/ball").Object();
  const auto scaleOverFrames = [&](float from, float to) {
    for (int frame = 0; frame <= 30; ++frame) {
      ball.SetScale(Lerp(from, to, frame / 30.f));
      DrawFrames(1);
    }
    // Extra frames at the final scale give the raster time to catch up before it is counted.
    DrawFrames(15);
  };
  scaleOverFrames(0, 1);
  EXPECT_EQ(Rasterised(), 1);
  scaleOverFrames(1, 4);
  // The total includes the one from before, so 31 changes of scale may cost between one and four
  // new rasters.
  EXPECT_THAT(Rasterised(), testing::AllOf(testing::Ge(2), testing::Le(5)));

  // At rest it has a sharp raster already, which even a capture is content with.
  const int atRest = Rasterised();
  Rendering::Capture();
  EXPECT_EQ(Rasterised(), atRest);
}

TEST_F(Rasterising, AStillPictureIsRasterisedWhereSeenUntilItMoves) {
  // 2400x1200 pixels, of which the screen shows the middle.
  SpriteRenderer& flag = Show("tests/render/flag");
  flag.Object().SetScale(12);
  flag.SetMotion(Motion::None);
  // Four bytes a pixel make 11,520,000 bytes. The screen is a sixth of that, so the limit of a
  // third leaves room for a margin around the visible part.
  constexpr std::size_t kWhole = 2400u * 1200 * 4;
  DrawFrames(2);
  EXPECT_EQ(Rasterised(), 1);
  EXPECT_LT(Rendering::GetStatistics().bytes, kWhole / 3);
  ExpectColors({{{-3.9f, 2.9f}, kRed}, {{3.9f, 2.9f}, kBlue}, {{3.9f, -2.9f}, kGreen}});

  // What comes into view is there at once, and from then on the whole is kept.
  const struct {
    float x;
    Color left;
    Color right;
  } kMoves[] = {{8, kRed, kRed}, {-8, kBlue, kBlue}, {0, kRed, kBlue}};
  // The flag is 24 units wide. At x = 8 it spans -4 to 20 with its middle at 8, so the whole
  // screen is red, and at x = -8 it is all blue. The count stays at 2 for all three moves: the
  // first one pays for the whole, the others reuse it.
  for (const auto& [x, left, right] : kMoves) {
    flag.Object().SetPosition({x, 0});
    DrawFrames(1);
    // A frame among many waited for the whole, not just a capture.
    EXPECT_EQ(Rasterised(), 2);
    EXPECT_TRUE(Rendering::ArePicturesReady());
    ExpectColors({{{-3.9f, 1}, left}, {{3.9f, 1}, right}});
  }
  EXPECT_GE(Rendering::GetStatistics().bytes, kWhole);
}

TEST_F(Rasterising, AScrollingStripIsRasterisedWholeOnlyOnceItMovesSideways) {
  // As wide as three screens, and rasterised at 2400x1200.
  SpriteRenderer& strip = Show("tests/render/flag");
  strip.Object().SetScale({12, 6});
  strip.SetMotion(Motion::UpAndDown);
  DrawFrames(2);
  // Moves along the declared direction are served by the first raster, so the strip's full height
  // must be in it, while the byte limit below shows that its full width is not.
  for (const float y : {5.f, -5.f, 0.f}) {
    strip.Object().SetPosition({0, y});
    DrawFrames(1);
  }
  EXPECT_EQ(Rasterised(), 1);
  EXPECT_LT(Rendering::GetStatistics().bytes, 2400u * 1200 * 4 / 2);
  ExpectColors({{{-3.9f, 0.1f}, kRed}, {{3.9f, 0.1f}, kBlue}});

  // The first step sideways breaks the declared motion and costs the second raster.
  strip.Object().SetPosition({3, 0});
  DrawFrames(1);
  EXPECT_EQ(Rasterised(), 2);
}

TEST_F(Rasterising, AHiddenPictureKeepsItsRasterUntilLongAfterItWasShown) {
  SceneObject& shown = Show("tests/render/flag").Object();
  SceneObject& waiting = Show("tests/render/ball").Object();
  waiting.SetActive(false);
  DrawFrames(1);
  while (!Rendering::ArePicturesReady()) DrawFrames(1);
  const std::size_t both = Rendering::GetStatistics().bytes;
  shown.SetActive(false);
  // About 17 seconds at 60 frames a second: too soon to let go. The next 1000 frames go past the
  // limit.
  DrawFrames(1000);
  EXPECT_EQ(Rendering::GetStatistics().bytes, both);
  DrawFrames(1000);
  EXPECT_LT(Rendering::GetStatistics().bytes, both);
  // Something is still held: the ball, which has waited all along and not been shown yet.
  EXPECT_GT(Rendering::GetStatistics().bytes, 0u);
}

TEST_F(Rasterising, APreparedRasterGoesWhenAnotherOfThePictureIsDrawnInstead) {
  SceneObject& ball = Show("tests/render/ball").Object();
  ball.SetActive(false);
  DrawFrames(1);
  while (!Rendering::ArePicturesReady()) DrawFrames(1);
  const std::size_t prepared = Rendering::GetStatistics().bytes;
  // The raster made while it was hidden was for scale 1, so showing it at 3 needs a larger one.
  ball.SetScale(3);
  ball.SetActive(true);
  DrawFrames(30);
  while (!Rendering::ArePicturesReady()) DrawFrames(1);
  const std::size_t both = Rendering::GetStatistics().bytes;
  // Both are held at this moment, which the exact subtraction below relies on.
  ASSERT_GT(both, 2 * prepared);
  DrawFrames(700);
  EXPECT_EQ(Rendering::GetStatistics().bytes, both - prepared);
}

TEST_F(Rasterising, ALoadWaitsForHiddenPicturesTooAndTheyGoWithTheirScene) {
  // Static, so this sprite outlives the scene. Its raster must go all the same, as the 0 bytes at
  // the end demand.
  static const Sprite kConstant = "tests/render/flag";
  Scenes::Register("Full", [](Scene& scene) {
    scene.AddObject("Shown").Add<SpriteRenderer>(kConstant);
    SceneObject& hidden = scene.AddObject("Hidden");
    hidden.Add<SpriteRenderer>("tests/render/ball");
    hidden.SetScale(4);
    hidden.SetActive(false);
  });
  const SceneOperation load = Scenes::Load("Full");
  while (!load.IsDone()) DrawFrames(1);
  EXPECT_EQ(Rasterised(), 2);
  // At 100 pixels to the unit, the ball and the flag at scale 1 would take about 272,000 bytes
  // together. The limit of 640,000 can't be met unless the hidden ball was made ready at its own
  // scale.
  EXPECT_GT(Rendering::GetStatistics().bytes, 400u * 400 * 4);

  ObjectNamed("Hidden").SetActive(true);
  DrawFrames(15);
  // Showing the hidden picture costs nothing more, because the load has already paid for it.
  EXPECT_EQ(Rasterised(), 2);

  Open();
  DrawFrames(1);
  EXPECT_EQ(Rendering::GetStatistics().bytes, 0u);
}

}  // namespace
}  // namespace Korrelo
