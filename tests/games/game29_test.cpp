/*
 * Stacks the rings of a round and a square pyramid in the scene "Game_29" and checks their order,
 * pictures, hints and places on the screen. A ring is named by shape and number, and Stack drags
 * it to its pyramid's drop area without asking whether it was taken, so refused rings go through
 * it too. Rings 1 to 4 of both shapes complete the game. RingsOnShelf leaves out the rings that
 * still wait below the screen.
 */
#include "games/game29/game29.h"

#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Contains;
using testing::UnorderedElementsAre;

class Game29 : public AppTest {
 protected:
  void SetUp() override {
    Launch({.scene = "Game_29", .screen = IVec2{2048, 1536}});
    Advance(2s);
  }

  void Stack(const std::string& shape, int ring) {
    Drag(shape + "-" + std::to_string(ring), shape + "-drop-area");
    Advance(1s);
  }

  std::vector<std::string> RingsOnShelf() {
    std::vector<std::string> names;
    for (const auto& ring : The<CommonShelfController>().GetShelfChildList()) {
      if (ring->Object().Position().y > -5.4f) names.push_back(ring->Object().Name());
    }
    return names;
  }
};

TEST_F(Game29, ThePyramidsStandWhereTheScreensShapeSays) {
  EXPECT_FLOAT_EQ(PositionOf("round-pyramid").x, -3.903f);
  EXPECT_FLOAT_EQ(PositionOf("square-pyramid").x, 1.075f);

  // The cases stand in pairs around the limits: screens 1.544 and 1.546 times as wide as high give
  // different places, as do 1.774 and 1.776, and 2.564 and 2.566.
  const std::pair<IVec2, Vec2> cases[] = {
      {{1544, 1000}, {-3.903f, 1.075f}}, {{1546, 1000}, {-3.017f, 1.973f}},
      {{1774, 1000}, {-3.017f, 1.973f}}, {{1776, 1000}, {-2.674f, 2.317f}},
      {{2564, 1000}, {-2.674f, 2.317f}}, {{2566, 1000}, {-2.35f, 2.64f}}};
  for (const auto& [screen, places] : cases) {
    Resize(screen);
    EXPECT_EQ(Game29Controller::SetupItemsXPosition(), places) << screen.x;
  }
}

TEST_F(Game29, APyramidTakesOnlyItsNextRingAndShowsItAroundThePole) {
  EXPECT_THAT(RingsOnShelf(), UnorderedElementsAre("round-1", "round-2", "square-1", "square-2"));
  const Vec2 home = PositionOf("round-2");
  // Ring 1 is not on yet, so ring 2 has to fly home, which may take longer than the second that
  // Stack waits.
  Stack("round", 2);
  Advance(1s);
  EXPECT_THAT(PositionOf("round-2"), IsNear(home));
  EXPECT_THAT(SoundsPlayed(), Contains("wrong"));

  Stack("round", 1);
  Stack("round", 2);
  EXPECT_THAT(PositionOf("round-2"), IsNear(PositionOf("round-2-front")));
  // Once taken, the ring itself is hidden and its front and back pictures show instead, so that
  // the pole can stand between them.
  EXPECT_EQ(Seen("round-2").alpha, 0);
  EXPECT_EQ(Seen("round-2-front").alpha, 1);
  EXPECT_EQ(Seen("round-2-back").alpha, 1);
  EXPECT_EQ(Seen("round-3-front").alpha, 0);
  EXPECT_EQ(Seen("square-1-front").alpha, 0);
}

TEST_F(Game29, TheHandNeverStartsFromARingBelowTheScreen) {
  Stack("round", 1);
  Stack("round", 2);
  // As if the shuffle had put the round pyramid's next ring last.
  auto& shelf = The<CommonShelfController>();
  // A copy, so the order can be changed before the shelf loads it again.
  DraggableElements rings = shelf.GetShelfChildList();
  std::ranges::iter_swap(
      std::ranges::find(rings, Ref(ObjectNamed("round-3").Require<CommonDraggableElement>())),
      rings.end() - 1);
  // Shuffling would undo the swap that put round-3 last.
  shelf.Run(shelf.LoadRollInItems(rings, /*shuffleItems=*/false));

  // Repeated, so that a hint that varies between the pyramids would be caught starting at round-3.
  for (int hint = 0; hint < 6; ++hint) {
    The<Game29Controller>().StartHint();
    AdvanceUntil([this] { return Seen("HintHand").alpha > 0; }, 9s);
    EXPECT_THAT(PositionOf("HintHand"), IsNear(PositionOf("square-1")));
    Advance(3s);
  }
}

// The shelf follows a resized window at once, and the pyramids must keep clear of it.
TEST_F(Game29, ThePyramidsFollowTheWindowInMidGame) {
  struct Band {
    IVec2 screen;
    Vec2 places;
  };
  // Goes up with each band: four bands lay rings 1 to 4 on both pyramids, the round one before the
  // resize and the square one after it.
  int ring = 1;
  for (const auto& [screen, places] :
       {Band{{2400, 1080}, {-2.674f, 2.317f}}, Band{{2048, 1536}, {-3.903f, 1.075f}},
        Band{{2400, 930}, {-2.35f, 2.64f}}, Band{{2048, 1536}, {-3.903f, 1.075f}}}) {
    SCOPED_TRACE(screen.x);
    Stack("round", ring);
    Resize(screen);
    Advance(1s);
    EXPECT_FLOAT_EQ(PositionOf("round-pyramid").x, places.x);
    EXPECT_FLOAT_EQ(PositionOf("square-pyramid").x, places.y);
    EXPECT_FLOAT_EQ(PositionOf("square-drop-area").x, places.y);
    EXPECT_FLOAT_EQ(PositionOf("round-" + std::to_string(ring) + "-front").x, places.x);
    const Rect shelf = *Seen("shelf").box;
    EXPECT_LT(Seen("square-stand").box->max.x, shelf.min.x);
    EXPECT_GT(Seen("round-stand").box->min.x, 0);
    for (const std::string& waiting : RingsOnShelf()) {
      const Rect box = *Seen(waiting).box;
      EXPECT_GE(box.min.x, shelf.min.x) << waiting;
      EXPECT_LE(box.max.x, static_cast<float>(screen.x)) << waiting;
    }
    Stack("square", ring);
    EXPECT_THAT(PositionOf("square-" + std::to_string(ring)),
                IsNear(PositionOf("square-" + std::to_string(ring) + "-front")));
    ++ring;
  }
  Advance(3s);
  EXPECT_TRUE(IsActive("FinalPanel"));
}

TEST_F(Game29, ACompletePyramidSwellsFromTheTopAndTheLastRingEndsTheGame) {
  for (const int ring : {1, 2, 3}) {
    Stack("round", ring);
    Stack("square", ring);
  }
  Stack("round", 4);
  // Stops in the first frame in which the top ring is seen to swell; the lowest must then still
  // have its size.
  AdvanceUntil([] { return ObjectNamed("round-4-front").Scale().x > 1; }, 1s);
  EXPECT_EQ(ObjectNamed("round-1-front").Scale().x, 1);
  Advance(1s);
  EXPECT_THAT(SoundsPlayed(), Contains("pump").Times(4));
  EXPECT_THAT(ObjectNamed("round-1-front").Scale(), IsNear(Vec2(1)));

  Stack("square", 4);
  // With the second inside Stack, the panel is still away 2.7 s after the drop and there after 3.2
  // s.
  Advance(1.7s);
  EXPECT_FALSE(IsActive("FinalPanel"));
  Advance(0.5s);
  EXPECT_TRUE(IsActive("FinalPanel"));
}

}  // namespace
}  // namespace Korrelo::Lumeta
