/*
 * Checks a shelf that shows a column of items, moves the next ones up when one is taken, and
 * slides off the screen once it is empty. Each test starts with five items that are not on the
 * shelf yet, and loads them by running a roll-in or scale-in on it. Changes need time to play out,
 * so tests advance before they read positions, or deliberately less to catch the shelf in the
 * middle of a move.
 */
#include "engine/device/screen.h"
#include "gameplay/kit/drag_game_kit.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

// Five items, each 2 units high, for a shelf of 10.8.
class ShelfTest : public AppTest {
 protected:
  void SetUp() override {
    LaunchInto([this](Scene& scene) {
      const ShelfGameKit kit = AddShelfGameKit(scene, {});
      shelf = kit.shelf;
      // The only slot is 20 units to the left, out of the way of every drag here, so a released
      // item goes back to the shelf.
      kit.AddDragAndDrop<CustomDragAndDropBase>().slots = {kit.root.AddChild("far", {-20, 0})};
      for (int i = 0; i < 5; ++i) items.push_back(AddItem(kit.items, "props/apple"));
    });
  }

  void RollIn() {
    shelf->Run(shelf->LoadRollInItems(items, /*shuffleItems=*/false));
    Advance(2s);
  }
  float Y(int item) const { return items[item]->Object().Position().y; }

  Ref<CommonShelfController> shelf;
  DraggableElements items;
};

TEST_F(ShelfTest, ShowsAsManyAsFitWithEqualGapsAndBringsUpTheNext) {
  shelf->SetMinSpacing(0.6f);  // Four would need 11 units.
  // Three items fill 6 of the 10.8 units and leave four gaps of 1.2. Their centres are then 3.2
  // apart, at 3.2, 0 and -3.2, and the fourth waits one step lower at -6.4, just below the shelf.
  RollIn();
  EXPECT_NEAR(Y(0), 3.2f, 0.01f);
  EXPECT_NEAR(Y(2), -3.2f, 0.01f);
  EXPECT_NEAR(Y(3), -6.4f, 0.01f);

  shelf->RemoveItemFromShelf(*items[0]);
  Advance(1s);
  EXPECT_NEAR(Y(1), 3.2f, 0.01f);
  EXPECT_NEAR(Y(3), -3.2f, 0.01f);
}

TEST_F(ShelfTest, ScalesItsItemsInFittedToItsWidth) {
  shelf->_scalingToFit = {.useFitScaling = true, .fitFactor = 0.5f};
  shelf->Run(shelf->LoadScaleInItems(items, /*shuffleItems=*/true));
  Advance(300ms);
  EXPECT_EQ(items[0]->spriteRenderer->Alpha(), 0);
  Advance(1s);
  EXPECT_EQ(items[0]->spriteRenderer->Alpha(), 1);
  EXPECT_NEAR(items[0]->spriteRenderer->Bounds().Width(), shelf->GetVisibleWidth() / 2, 0.01f);
}

TEST_F(ShelfTest, RemovalsDuringTheRollInLeaveOneEvenColumn) {
  shelf->Run(shelf->LoadRollInItems(items, /*shuffleItems=*/false));
  Advance(700ms);
  shelf->RemoveItemFromShelf(*items[0]);
  // One frame apart and during the roll-in, so the second removal meets a column that is already
  // moving up for the first.
  Step();
  shelf->RemoveItemFromShelf(*items[1]);
  Advance(2s);
  for (int place = 0; place < 3; ++place) EXPECT_NEAR(Y(2 + place), 3.2f - 3.2f * place, 0.01f);
}

TEST_F(ShelfTest, DoesNotPullAnItemOutOfTheHandAndGivesItItsNewHome) {
  RollIn();
  const float top = Y(0);
  Press(items[1]);
  SlideTo(Vec2(0, 0));
  // The held item becomes the first in the column. It must stay under the finger now and go to the
  // top place when released.
  shelf->RemoveItemFromShelf(*items[0]);
  Advance(1s);
  EXPECT_THAT(items[1]->Object().Position(), IsNear(Vec2(0, 0), 0.05f));
  Release();
  Advance(2s);
  EXPECT_NEAR(Y(1), top, 0.01f);
}

TEST_F(ShelfTest, LeavesOnceEmptiedAndComesBackWithTheNextItems) {
  RollIn();
  const float home = shelf->Object().Position().x;
  for (int i = 0; i < 4; ++i) shelf->RemoveItemFromShelf(*items[i]);
  Advance(1s);
  EXPECT_NEAR(shelf->Object().Position().x, home, 0.01f) << "it still holds an item";

  shelf->RemoveItemFromShelf(*items[4]);
  Advance(300ms);
  // The shelf has been sliding out for 300 ms, and new items must turn it round.
  shelf->Run(shelf->LoadRollInItems({items[4]}, /*shuffleItems=*/false));
  Advance(1s);
  EXPECT_NEAR(shelf->Object().Position().x, home, 0.01f) << "it was filled again at once";
  shelf->RemoveItemFromShelf(*items[4]);
  Advance(2s);
  // Box coordinates are in pixels here, with one pixel of tolerance at the right edge of the
  // screen.
  EXPECT_GE(Seen("shelf").box->min.x, Screen::Size().x - 1);
  Resize({2400, 1080});
  Advance(1s);
  EXPECT_GE(Seen("shelf").box->min.x, Screen::Size().x - 1) << "a new shape does not bring it back";

  shelf->Run(shelf->LoadRollInItems({items[0], items[1]}, /*shuffleItems=*/false));
  Advance(300ms);
  EXPECT_LT(Y(0), -5) << "the items wait until it is back";
  Advance(2s);
  const Rect board = *Seen("shelf").box;
  EXPECT_LT(board.min.x, Screen::Size().x * 0.9f);
  for (int i = 0; i < 2; ++i) {
    const Rect item = *Sight(items[i]->Object()).box;
    EXPECT_GT(item.min.x, board.min.x);
    EXPECT_LT(item.max.x, Screen::Size().x);
  }
  EXPECT_GT(Y(0), 0);
}

TEST_F(ShelfTest, FollowsTheRightEdgeThroughEveryBandOfScreens) {
  RollIn();
  const std::pair<IVec2, const char*> bands[] = {{{1540, 1000}, "SHELF: DEVICE IS TABLET"},
                                                 {{1549, 1000}, "SHELF: DEVICE IS PHONE"},
                                                 {{1900, 1000}, "SHELF: DEVICE IS PHONE"},
                                                 {{1910, 1000}, "SHELF: DEVICE IS LONG PHONE"}};
  for (const auto& [screen, band] : bands) {
    // The band may have been logged before, and two of the sizes share one, so the test compares
    // counts instead of asking whether the text was ever logged.
    const int before = TimesLogged(band);
    Resize(screen);
    Advance(1s);
    EXPECT_EQ(TimesLogged(band), before + 1) << screen.x;
    // Half the visible height is 5.4, so at 1540 by 1000 the right edge is at 8.32 and the column
    // stands 1.26 inside it, at 7.06.
    EXPECT_NEAR(PositionOf("apple").x, 5.4f * screen.x / screen.y - 1.26f, 0.05f);
  }
}

}  // namespace
}  // namespace Korrelo::Lumeta
