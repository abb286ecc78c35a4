/*
 * Plays the scene "Game_28" wish by wish. AwaitWish runs the game until touches count and finds a
 * waiting pot that has a slot, Area gives the slot it belongs on, and a drag joins the two; the
 * fifth such drop brings up the final panel. The state is read straight from the controllers. Two
 * of the tests also change the window's shape and check where Korrelo, the drawing and the bubble
 * stand.
 */
#include "games/game28/game28.h"

#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Contains;

class Colouring : public AppTest {
 protected:
  void SetUp() override { Launch({.scene = "Game_28"}); }

  Game28Controller& Game() const { return The<Game28Controller>(); }
  std::string Doing() const { return Game()._korreloController->_korrelo->CurrentName(); }
  // The last slot is looked up anew at each call, as the list may change from wish to wish. It
  // must not be called while the list is empty.
  SceneObject& Area() const { return *Game()._gameDragAndDrop->slots.back(); }

  // Waits until touches count, and gives the pot that belongs to the pulsing area.
  CommonDraggableElement& AwaitWish() {
    AdvanceUntil([this] { return !Game()._gameDragAndDrop->isTouchBlocked; }, 2.1s);
    // The result is dereferenced at once, so a wish must be open: some pot that is not yet
    // installed has to have a slot.
    return **std::ranges::find_if(Game()._items, [](const auto& pot) {
      return !pot->IsInstalled() && !pot->slotObjects.empty();
    });
  }
};

TEST_F(Colouring, EachWishedPaintColoursItsAreaAndThenKorreloAndTheShelfLeave) {
  for (int wishes = 0; wishes < 5; ++wishes) {
    CommonDraggableElement& pot = AwaitWish();
    const DraggableElements& shelf = Game()._shelf->GetShelfChildList();
    EXPECT_LT(std::ranges::find(shelf, Ref(pot)) - shelf.begin(), 3);
    Advance(2s);
    EXPECT_EQ(Seen("Wish").sprite, pot.Object().Name());
    EXPECT_EQ(Doing(), "cloud");
    // Taken before the drop, since Area() may name another slot once the pot is installed.
    const auto& area = Area().Require<PulseAnimationManager>();
    EXPECT_TRUE(IsTweening(*area._rend));

    Drag(pot, Area());
    EXPECT_EQ(Doing(), "right");
    EXPECT_FALSE(IsActive("FinalPanel"));
    Advance(1.6s);
    EXPECT_THAT(pot.Object().Scale(), IsNear(Vec2(0)));
    EXPECT_THAT(area._rend->GetColor(), IsNear(area._endColor));
  }
  EXPECT_TRUE(IsActive("FinalPanel"));
  EXPECT_NEAR(PositionOf("Painter").y, -10.93, 0.01);
  EXPECT_NEAR(Seen("shelf").box->min.x, 1280, 1);
}

TEST_F(Colouring, AnotherPaintGoesBackAndKorreloAnswersOnlyWhenHeIsNotBusy) {
  const Ref wish = AwaitWish();
  Tap("Korrelo");
  EXPECT_EQ(Doing(), "cloud");
  Advance(3s);

  const DraggableElements& shelf = Game()._shelf->GetShelfChildList();
  // The first pot, or the second if the first is the wished one.
  SceneObject& other = shelf[shelf[0] == wish ? 1 : 0]->Object();
  const Vec2 home = other.Position();
  Drag(other, Area());
  Tap("Korrelo");
  EXPECT_EQ(Doing(), "wrong");
  EXPECT_THAT(SoundsPlayed(), Contains("oh"));

  Advance(2s);
  EXPECT_THAT(other.Position(), IsNear(home));
  Tap("Korrelo");
  EXPECT_EQ(Doing(), "tap");
  AdvanceUntil([this] { return Seen("HintHand").alpha > 0; }, 9s);
  EXPECT_THAT(PositionOf("HintHand"), IsNear(wish->Object().Position()));
}

TEST_F(Colouring, AWishGrantedWhileTheBubbleOpensLeavesNoPictureBehind) {
  CommonDraggableElement& first = AwaitWish();
  Advance(2s);
  Drag(first, Area());

  CommonDraggableElement& second = AwaitWish();
  // Dropped as soon as touches count, without the 2 s given to the first wish, so the bubble is
  // still opening. A picture left growing would show in the scale at the end.
  Drag(second, Area());
  ASSERT_TRUE(second.IsInstalled());
  AwaitWish();
  EXPECT_THAT(ObjectNamed("Wish").Scale(), IsNear(Vec2(0)));
}

TEST_F(Colouring, KorreloAndTheDrawingTakeTheirPlacesByTheScreensShape) {
  struct Band {
    IVec2 screen;
    float korreloX;
    float drawingX;
  };
  // The cases lie close to the limits of width to height: 1.549 and 1.538 fall into different
  // bands, and so do 1.326 and 1.25.
  for (const auto& [screen, korreloX, drawingX] :
       {Band{{2400, 1080}, -6.452f, 0.45f}, Band{{1549, 1000}, -6.452f, 0.45f},
        Band{{1600, 1040}, -5.51f, 0.29f}, Band{{1326, 1000}, -5.51f, 0.29f},
        Band{{1280, 1024}, -4.877f, -0.25f}}) {
    SCOPED_TRACE(screen.x);
    Resize(screen);
    Game().SetupSceneItems();
    EXPECT_FLOAT_EQ(PositionOf("Painter").x, korreloX);
    EXPECT_FLOAT_EQ(PositionOf("paper").x, drawingX);
    // Both sides are truth values: the bubble must have this place on the 1280 by 1024 screen and
    // on none of the others.
    EXPECT_EQ(ObjectNamed("bubble").LocalPosition() == Vec2(0.02f, 6.14f), screen.x == 1280);
  }
}

// The shelf follows a resized window at once, and Korrelo and the drawing must keep clear of it.
TEST_F(Colouring, KorreloAndTheDrawingFollowTheWindowInMidGame) {
  struct Band {
    IVec2 screen;
    float korreloX;
    float drawingX;
  };
  // Each band uses up one wish, so the five of them also finish the game.
  for (const auto& [screen, korreloX, drawingX] :
       {Band{{2400, 1080}, -6.452f, 0.45f}, Band{{1280, 1024}, -4.877f, -0.25f},
        Band{{2048, 1536}, -5.51f, 0.29f}, Band{{2400, 1080}, -6.452f, 0.45f},
        Band{{2048, 1536}, -5.51f, 0.29f}}) {
    SCOPED_TRACE(screen.x);
    CommonDraggableElement& pot = AwaitWish();
    Resize(screen);
    Advance(2s);
    EXPECT_FLOAT_EQ(PositionOf("Painter").x, korreloX);
    EXPECT_FLOAT_EQ(PositionOf("paper").x, drawingX);
    EXPECT_EQ(ObjectNamed("bubble").LocalPosition() == Vec2(0.02f, 6.14f), screen.x == 1280);
    const Rect paper = *Seen("paper").box;
    const Rect korrelo = *Seen("Korrelo").box;
    EXPECT_LT(paper.max.x, Seen("shelf").box->min.x);
    EXPECT_GT(paper.min.x, 0);
    EXPECT_GT(korrelo.min.x + korrelo.max.x, 0) << "his middle is on the screen";

    Drag(pot, Area());
    ASSERT_TRUE(pot.IsInstalled());
  }
  Advance(3s);
  EXPECT_TRUE(IsActive("FinalPanel"));
}

}  // namespace
}  // namespace Korrelo::Lumeta
