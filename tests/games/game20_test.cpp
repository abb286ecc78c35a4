/*
 * Plays Game_20, where six shapes lie heaped in a jar as physical bodies and each belongs in a
 * hole of its own shape. The fixture lets six seconds pass before a test touches anything. From
 * then on a piece is in the hand, flying home, or loose under physics, and the tests tell these
 * states apart by sort order, drag flags and body kind.
 */
#include "games/game20/game20.h"

#include "engine/core/random.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

const std::vector<std::string> kShapes{"circle", "triangle", "square", "star", "heart", "hexagon"};

class Game20 : public AppTest {
 protected:
  void SetUp() override {
    Launch({.scene = "Game_20", .screen = {2048, 1536}});
    Advance(6s);
  }

  static CommonDraggableElement& Piece(const std::string& name) {
    return ObjectNamed(name).Require<CommonDraggableElement>();
  }

  static bool IsLoose(const std::string& name) {
    return ObjectNamed(name).Require<Body>().kind == Body::Kind::Dynamic;
  }

  // Both flags are needed: a piece in the hand is not returning, and one just let go is no longer
  // dragged but may still be on its way.
  void AdvanceUntilHome(const std::string& name) {
    AdvanceUntil([&] { return !Piece(name).IsDragged() && !Piece(name).isReturning; });
  }
};

TEST_F(Game20, AWrongPieceFliesHomeAndThenFallsBackOnTheHeap) {
  const Vec2 home = Piece("star").GetInitPosition();
  Press("star");
  SlideTo("circle-hole");
  EXPECT_FALSE(IsActive("star/glint"));
  // The order follows the state: 99 in the hand, 98 on the flight home, 1 once back.
  EXPECT_EQ(Seen("star/ball").order, 99);
  Release();
  EXPECT_EQ(Seen("star/ball").order, 98);

  AdvanceUntilHome("star");
  EXPECT_EQ(Seen("star/ball").order, 1);
  EXPECT_TRUE(IsActive("star/glint"));
  EXPECT_THAT(PositionOf("star"), IsNear(home));
  // On arrival the body is not dynamic yet, so the piece is still exactly at its home. Physics
  // takes over afterwards, and within three seconds it must have dropped by more than 0.1.
  EXPECT_FALSE(IsLoose("star"));
  Advance(3s);
  EXPECT_LT(PositionOf("star").y, home.y - 0.1f);
}

TEST_F(Game20, ATappedPieceThatIsCaughtAsItArrivesStaysInTheHand) {
  Tap("star");
  AdvanceUntilHome("star");
  // Pressed at the moment of arrival, before the piece is let fall. If the fall still began, the
  // piece would sink away from the resting finger during the next second.
  Press("star");
  const Vec2 held = PositionOf("star");
  Advance(1s);
  EXPECT_THAT(PositionOf("star"), IsNear(held));
  Release();
  Advance(1s);
  EXPECT_TRUE(IsLoose("star"));
}

TEST_F(Game20, NoStirringGetsAPieceOutOfTheJarOrKeepsItRolling) {
  const Vec2 jar = PositionOf("Jar");
  for (int round = 0; round < 60; ++round) {
    Press(Random::Pick(kShapes));
    // The goal lies 2.5 units from the jar's middle in a random direction, beyond the 2.4 that is
    // allowed at the end. The random pause after each release, which may be zero frames, mixes
    // pieces at rest with pieces still moving.
    SlideTo(jar + Rotated({2.5f, 0}, Random::Range(0.0f, 360.0f)), 0, 300ms);
    Release();
    Step(Random::Range(0, 20));
  }
  Advance(8s);
  for (const std::string& shape : kShapes) {
    EXPECT_LT(Distance(PositionOf(shape), jar), 2.4f) << shape;
    EXPECT_LT(Length(ObjectNamed(shape).Require<Body>().velocity), 0.05f) << shape;
  }
}

TEST_F(Game20, PlacedPiecesLoseTheirBallsAndTheEndIsLoggedBeforeTheWait) {
  for (const std::string& shape : kShapes) {
    Drag(shape, shape + "-hole");
    Advance(500ms);
  }
  // Read 500 ms after the last piece: the log entry is there, the panel is not. It has to open
  // within the next 1.5 s.
  EXPECT_TRUE(Logged("GAME FINISHED"));
  EXPECT_FALSE(IsActive("FinalPanel"));
  Advance(1500ms);
  EXPECT_TRUE(IsActive("FinalPanel"));
  for (const std::string& shape : kShapes) {
    EXPECT_THAT(PositionOf(shape), IsNear(PositionOf(shape + "-hole")));
    EXPECT_EQ(Seen(shape).sprite, shape + "-glad");
    EXPECT_EQ(Seen(shape + "/ball").alpha, 0);
  }
}

// They stand beside the jar and the wagon where the screen has room for them, else out of sight.
TEST_F(Game20, TheDrumAndTheHatAreWholeOrOutOfSightOnEveryScreen) {
  // The widths relative to height are 1.33, 1.5, 1.6, 1.78 and 2.22, so the room appears somewhere
  // between 1.5 and 1.6.
  const struct {
    IVec2 screen;
    bool hasRoom;
  } kScreens[] = {{{2048, 1536}, false},
                  {{1500, 1000}, false},
                  {{1280, 800}, true},
                  {{1920, 1080}, true},
                  {{2400, 1080}, true}};
  for (const auto& [screen, hasRoom] : kScreens) {
    Resize(screen);
    Step();
    for (const char* prop : {"drum", "hat"}) {
      const Rect box = Seen(prop).box.value();
      // A prop cut by a screen edge is neither whole nor out. A box from -10 to 50, for example,
      // makes both false, and one of the two expectations fails whatever hasRoom says.
      const bool isWhole = box.min.x >= 0 && box.max.x <= screen.x;
      const bool isOut = box.max.x <= 0 || box.min.x >= screen.x;
      EXPECT_EQ(isWhole, hasRoom) << prop << " at " << screen.x << "x" << screen.y;
      EXPECT_EQ(isOut, !hasRoom) << prop << " at " << screen.x << "x" << screen.y;
    }
  }
}

}  // namespace
}  // namespace Korrelo::Lumeta
