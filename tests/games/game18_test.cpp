/*
 * Plays the scene Game_18 through drags, as a child would. A piece dropped on a foreign outline
 * must fly back with the "wrong" sound, and one dropped on its own must fill it. The piece to use
 * is asked of the controller, so neither test relies on a fixed shelf order.
 */
#include "games/game18/game18.h"

#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Contains;

class Game18 : public AppTest {
 protected:
  void SetUp() override {
    Launch({.scene = "Game_18"});
    Advance(2s);
  }

  std::string TopPiece() const { return The<Game18Controller>().GetTopShelfItem().at(0)->Name(); }
};

TEST_F(Game18, AWrongPlaceSendsThePieceHome) {
  const std::string piece = TopPiece();
  const Vec2 home = PositionOf(piece);
  // The target must be wrong for whichever piece is on top: the door goes to the roof's outline,
  // anything else to the door's.
  Drag(piece, piece == "door" ? "roof-outline" : "door-outline");
  Advance(2s);
  EXPECT_THAT(PositionOf(piece), IsNear(home));
  EXPECT_THAT(SoundsPlayed(), Contains("wrong"));
}

TEST_F(Game18, APieceFillsItsOutlineAndTheHintTakesTheNextFromTheTop) {
  const std::string piece = TopPiece();
  Drag(piece, piece + "-outline");
  AdvanceUntil([this] { return Seen("HintHand").alpha > 0; }, 9s);
  EXPECT_THAT(ObjectNamed(piece).Scale(), IsNear(Vec2(1)));
  EXPECT_EQ(Seen(piece + "-outline").alpha, 0);
  EXPECT_NE(TopPiece(), piece);
  EXPECT_THAT(PositionOf("HintHand"), IsNear(PositionOf(TopPiece())));
}

}  // namespace
}  // namespace Korrelo::Lumeta
