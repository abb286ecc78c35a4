/*
 * Plays Game_21, where four shapes are stacked on their hollows in three rounds: big, middle,
 * small. PlaceAll plays one round and needs that size to be on the shelf. The tests check the
 * layering, the timing of shadows, touches and the final panel, and the shelf spacing for the
 * screen's shape.
 */
#include "games/game21/game21.h"

#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

class Game21 : public AppTest {
 protected:
  void Start(IVec2 screen = {1920, 1080}) {
    Launch({.scene = "Game_21", .screen = screen});
    Advance(2s);
  }

  void PlaceAll(const std::string& size) {
    for (const std::string shape : {"square", "circle", "star", "triangle"}) {
      Advance(1s);
      Drag(shape + "-" + size, shape + "-hollow");
    }
  }
};

TEST_F(Game21, StacksBigToSmallAndEndsAfterTheThirdRound) {
  Start();
  EXPECT_EQ(The<CommonShelfController>().minSpacing, 0.3f);
  PlaceAll("big");
  Advance(0.7s);
  // At 0.7 s after the last big piece the next round is still closed to touch. PlaceAll's own
  // pause of a second carries the test past that.
  Tap("circle-middle");
  EXPECT_TRUE(Logged("TOUCH BLOCKED"));

  PlaceAll("middle");
  Advance(1s);
  PlaceAll("small");
  The<Game21Controller>().StartHint();  // There is no round left to take one from.
  Advance(1.5s);
  EXPECT_THAT(PositionOf("star-small"), IsNear(PositionOf("star-big")));
  // The shadow of an upper piece must be drawn over the piece below it, or it would vanish behind
  // it.
  EXPECT_GT(Seen("star-small/star-shadow").order, Seen("star-middle").order);
  EXPECT_GT(Seen("star-middle/star-shadow").order, Seen("star-big").order);
  EXPECT_FALSE(IsActive("FinalPanel"));
  Advance(1s);
  EXPECT_TRUE(IsActive("FinalPanel"));
}

TEST_F(Game21, OnlyAPlacedPieceCastsItsShadowAndOnlyAfterHalfASecond) {
  Start();
  // A wrong drop first: this star must return and still have no shadow when the circle has gained
  // one.
  Drag("star-big", "circle-hollow");
  Advance(2s);
  Drag("circle-big", "circle-hollow");
  Advance(0.3s);
  EXPECT_EQ(Seen("circle-big/circle-shadow").alpha, 0);
  Advance(0.6s);
  EXPECT_EQ(Seen("circle-big/circle-shadow").alpha, 1);
  EXPECT_EQ(Seen("star-big/star-shadow").alpha, 0);
}

TEST_F(Game21, ALongPhoneSpacesTheShelfWiderAndStillShowsAllFourPieces) {
  Start({2400, 1080});
  EXPECT_EQ(The<CommonShelfController>().minSpacing, 0.5f);
  // The view ends at -5.4, so the lowest of the four must stay a full unit above its edge.
  EXPECT_GT(PositionOf("square-big").y, -4.4f);
}

}  // namespace
}  // namespace Korrelo::Lumeta
