/*
 * Checks where anchors and layout groups put rectangles, with expected boxes in screen pixels and
 * y running up from the bottom. A test builds rectangles on the canvas, changes a size, a parent,
 * a setting or the screen, then compares the boxes. Many changes are followed by Step, which lets
 * the layout catch up before anything is read.
 */
#include "engine/ui/text.h"
#include "engine/ui/ui_tween.h"
#include "tests/support/ui_test.h"

namespace Korrelo {
namespace {

using UiLayout = UiTest;

// Sits in the screen's corner, so a child's expected box can be worked out from 0, 0.
Placement BottomLeft(float width, float height) {
  return Place::Against(Anchor::kBottomLeft, {0, 0}, {width, height});
}

TEST_F(UiLayout, PlacementsFollowTheScreen) {
  UiRect& bar = AddRect(*canvas, "bar", Place::TopBar(100, 20));
  AddRect(bar, "inner", Place::Stretch({.left = 10, .right = 30, .top = 4, .bottom = 8}));
  // The height of 0 is filled in from the picture: a width of 70 comes out 74 high.
  AddImage(*canvas, "corner", "ui/back", Place::Against(Anchor::kBottomRight, {-10, 10}, {70, 0}));
  EXPECT_THAT(BoxOf("inner"), IsBox({10, 968}, {1890, 1056}));
  EXPECT_THAT(BoxOf("corner"), IsBox({1840, 10}, {1910, 84}));

  // The canvas keeps its height of 1080, so its scale is 0.5. The inner right edge becomes (1440 -
  // 30) * 0.5 = 705.
  Resize({720, 540});
  EXPECT_THAT(canvas->Size(), IsNear(Vec2(1440, 1080)));
  EXPECT_THAT(BoxOf("inner"), IsBox({5, 484}, {705, 528}));
  EXPECT_THAT(BoxOf("corner"), IsBox({680, 5}, {715, 42}));
}

TEST_F(UiLayout, MovingTheObjectMovesTheAnchoredPosition) {
  UiRect& badge = AddRect(*canvas, "badge", Place::At(Anchor::kRight, {-100, 0}, {50, 50}));
  badge.Object().SetPosition({1700, 500});
  // Measured from the middle of the right edge, at 1920, 540.
  EXPECT_THAT(badge.AnchoredPosition(), IsNear(Vec2(-220, -40)));

  Resize({1080, 1080});
  EXPECT_THAT(PositionOf("badge"), IsNear(Vec2(860, 500)));

  // The target is an anchored x, so 0 means the right edge, now at 1080, and not the left of the
  // screen.
  badge.Run(UiTween::MoveX(badge, 0, 1));
  KillTweens(badge.Object(), Finish::Yes);
  EXPECT_THAT(PositionOf("badge"), IsNear(Vec2(1080, 500)));
}

TEST_F(UiLayout, AReparentedRectangleKeepsItsPlaceOrItsAnchoring) {
  UiRect& home = AddRect(*canvas, "home", BottomLeft(200, 200));
  UiRect& stays = AddRect(*canvas, "stays", Place::At(Anchor::kTopRight, {-20, -20}));
  UiRect& follows = AddRect(*canvas, "follows", Place::At(Anchor::kTopRight, {-20, -20}));
  // Keeping the world pose rewrites the anchoring; keeping the local pose measures the same -20,
  // -20 from the new parent's corner at 200, 200.
  stays.Object().SetParent(home.Object(), Keep::WorldPose);
  follows.Object().SetParent(home.Object(), Keep::LocalPose);
  Step();
  EXPECT_THAT(PositionOf("stays"), IsNear(Vec2(1900, 1060)));
  EXPECT_THAT(PositionOf("follows"), IsNear(Vec2(180, 180)));
}

TEST_F(UiLayout, ARowSharesOutWhatIsSpareAndWhatIsShort) {
  RowLayout& row =
      AddRow(*canvas, "row", {.spacing = 10, .padding = Padding::All(20), .align = Anchor::kCenter},
             BottomLeft(650, 140));
  LayoutOf(AddRect(row, "a", Place::Sized(200, 50))).minWidth = 200;
  LayoutElement& b = LayoutOf(AddRect(row, "b", Place::Sized(200, 300)));
  Step();
  // Inside the padding there are 610 by 100. The two items and the gap take 410, so 100 stays free
  // on either side and a starts at 20 + 100. The height b asks for, 300, is cut to 100.
  EXPECT_THAT(BoxOf("a"), IsBox({120, 45}, {320, 95}));
  EXPECT_THAT(BoxOf("b"), IsBox({330, 20}, {530, 120}));

  // Now b takes all the spare 200 and a moves back to the padding.
  b.flexibleWidth = 1;
  Step();
  EXPECT_THAT(BoxOf("b"), IsBox({230, 20}, {630, 120}));

  // Leaves 260 inside. Since a may not go below 200, b gets 260 - 200 - 10 = 50.
  row.GetRect().SetWidth(300);
  Step();
  EXPECT_THAT(BoxOf("a"), IsBox({20, 45}, {220, 95}));
  EXPECT_THAT(BoxOf("b"), IsBox({230, 20}, {280, 120}));
}

TEST_F(UiLayout, AFittedColumnFollowsEveryChangeOfItsChildren) {
  ColumnLayout& column = AddColumn(*canvas, "column", {.fitHeight = true}, Place::TopBar(0));
  UiRect& a = AddRect(column, "a", Place::Sized(100, 100));
  // One level deeper, so a change to b has to pass through the inner row to reach the column.
  UiRect& b = AddRect(AddRow(column, "inner"), "b", Place::Sized(100, 40));
  UiRect& c = AddRect(column, "c", Place::Sized(100, 7));
  Layout::RebuildNow(column.GetRect());
  EXPECT_EQ(column.GetRect().Height(), 147);

  // The cases build on each other, so their order matters. The top stays at 1080: after the fifth,
  // b starts below the padding of 3, c's 7 and a's 100, at 970.
  const struct {
    std::function<void()> change;
    float height;
    float topOfB;
  } kCases[] = {
      {[&] { b.SetHeight(50); }, 157, 980},
      {[&] { a.Object().SetActive(false); }, 57, 1080},
      {[&] { a.Object().SetActive(true); }, 157, 980},
      {[&] { c.Object().SetSiblingIndex(0); }, 157, 973},
      {[&] { column.padding.top = 3; }, 160, 970},
      {[&] { LayoutOf(a).ignoreLayout = true; }, 60, 1070},
      {[&] { c.Object().Destroy(); }, 53, 1077},
  };
  for (const auto& [change, height, topOfB] : kCases) {
    change();
    Step();
    EXPECT_EQ(column.GetRect().Height(), height);
    EXPECT_NEAR(BoxOf("b").max.y, topOfB, 0.01) << height;
  }
}

TEST_F(UiLayout, TextWrapsAtTheWidthItGetsInTheSameFrame) {
  ColumnLayout& page = AddColumn(*canvas, "page", {.expandWidth = true});
  AddText(page, "text", "Korrelo and his friends play in the garden from morning until night.");
  AddRect(page, "below", Place::Sized(10, 10));
  Step();
  const float oneLine = BoxOf("text").Height();

  Resize({500, 1080});
  // Needs at least three lines, and the rectangle below must already have moved to the text's new
  // bottom.
  EXPECT_GT(BoxOf("text").Height(), 2.5f * oneLine);
  EXPECT_NEAR(BoxOf("below").max.y, BoxOf("text").min.y, 0.01);
}

TEST_F(UiLayout, AGridWrapsWhereItsWidthOrItsColumnCountSays) {
  // Three cells and two gaps are exactly 320, so the fourth cell wraps.
  GridLayout& grid =
      AddGrid(*canvas, "grid", {.cellSize = {100, 50}, .spacing = {10, 20}}, BottomLeft(320, 200));
  for (const char* name : {"1", "2", "3", "4"}) AddRect(grid, name);
  Step();
  EXPECT_THAT(BoxOf("3"), IsBox({220, 150}, {320, 200}));
  EXPECT_THAT(BoxOf("4"), IsBox({0, 80}, {100, 130}));

  grid.columns = 1;
  // The fitter makes the height 4 * 50 + 3 * 20 = 260 and leaves the width alone.
  grid.Object().Add<ContentFitter>();
  Step();
  EXPECT_THAT(BoxOf("grid"), IsBox({0, 0}, {320, 260}));
  EXPECT_THAT(BoxOf("4"), IsBox({0, 0}, {100, 50}));
}

TEST_F(UiLayout, NothingIsLaidOutOrReportedWhileThingsOnlyMove) {
  ColumnLayout& column = AddColumn(*canvas, "column", {.expandWidth = true});
  int resizes = 0;
  AddRect(column, "a", Place::Sized(10, 10)).resized.Subscribe(column, [&] { ++resizes; });
  Step();
  EXPECT_EQ(resizes, 1);

  // A running count, so it is compared with its value before the move.
  const int before = Layout::RectsLaidOut();
  column.Run(UiTween::MoveY(column.GetRect(), 333.3f, 0.5f));
  Advance(1s);
  EXPECT_EQ(Layout::RectsLaidOut(), before);

  // A new width, unlike a move, does resize the child.
  Resize({1000, 1080});
  EXPECT_EQ(resizes, 2);
}

}  // namespace
}  // namespace Korrelo
