/*
 * Drives the Game_7 scene, where draggable items wait in a column and are dropped on outlines that
 * bear their names. SetUp lets the column fill and stores its resting heights in _full, which
 * later columns are compared with. Flick drops an item without waiting, while PlaceCalmly gives
 * the column three seconds after each drop, so a test decides how far the column may react before
 * the next one.
 */
#include <algorithm>

#include "engine/device/screen.h"
#include "gameplay/runner/object_spawner.h"
#include "tests/support/app_test.h"
#include "tools/players/hint_follower.h"

namespace Korrelo::Lumeta {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

using Items = std::vector<Ref<SceneObject>>;

class Game07 : public AppTest {
 protected:
  void SetUp() override {
    Launch({.scene = "Game_7"});
    Advance(3s);
    _full = Heights();
  }

  // From the top.
  static Items Column() {
    // Items that are already attached are skipped, so a dropped item leaves the column once it is
    // attached.
    Items items;
    for (const auto& item : FindAll<Draggable>()) {
      if (!item->IsAttached()) items.emplace_back(item->Object());
    }
    // Negating y makes the ascending sort put the highest item first, so rank 0 is the top.
    std::ranges::sort(items, {}, [](const auto& item) { return -item->Position().y; });
    return items;
  }

  static std::vector<float> Heights() {
    std::vector<float> heights;
    for (const auto& item : Column()) heights.push_back(item->Position().y);
    return heights;
  }

  // In a few frames, far sooner than the column can answer.
  void Flick(int rank) {
    // The item is looked up before the press, and at() throws if the column is too short for the
    // rank.
    const Ref item = Column().at(rank);
    Press(item);
    MoveTo(item->Name() + "-outline");
    Release();
  }

  void PlaceCalmly(int count) {
    for (int i = 0; i < count; ++i) {
      Flick(0);
      Advance(3s);
    }
  }

  static auto Are(const std::vector<float>& heights) {
    return Pointwise(FloatNear(0.01f), heights);
  }
  // Indexing is unchecked, so with the four heights of a full column rank must lie between 0 and
  // 2.
  float Between(int rank) const { return (_full[rank] + _full[rank + 1]) / 2; }

  std::vector<float> _full;
};

TEST_F(Game07, ANewItemComesFromTheEntryAndTheOthersCloseTheGap) {
  const Items before = Column();
  Flick(2);
  AdvanceUntil([] { return Column().size() == 4; }, 2s);
  const Ref newcomer = Column().front();
  EXPECT_THAT(newcomer->Position(), IsNear(PositionOf("Entry"), 0.1f));

  Advance(1s);
  // Rank 2 was dropped, so the two items above it each move down one place and before[3] stays
  // where it was.
  EXPECT_THAT(Column(), ElementsAre(newcomer, before[0], before[1], before[3]));
  EXPECT_THAT(Heights(), Are(_full));
}

TEST_F(Game07, OnlyTheLastThreeItemsDrawTogether) {
  // Eight items come in all, so four drops still leave a full column. The fifth leaves three at
  // the midpoints: with full heights of 3, 1, -1 and -3 they would rest at 2, 0 and -2.
  PlaceCalmly(4);
  EXPECT_THAT(Heights(), Are(_full));
  PlaceCalmly(1);
  EXPECT_THAT(Heights(), Are({Between(0), Between(1), Between(2)}));
  PlaceCalmly(1);
  EXPECT_THAT(Heights(), Are({_full[1], _full[2]}));
  EXPECT_EQ(ObjectSpawner::Instance->Spawnpoints.size(), 2u);
}

TEST_F(Game07, AHeldItemStaysInTheHandWhileTheColumnFillsOrClosesUp) {
  // Four drops are made good by newcomers, and the fifth leaves 8 - 5 = 3 items.
  for (const int itemsAfterwards : {4, 4, 4, 4, 3}) {
    Flick(0);
    const Ref held = Column().back();
    Press(held);
    MoveTo("Cat");
    const Vec2 heldAt = held->Position();
    Advance(3s);
    EXPECT_THAT(held->Position(), IsNear(heldAt));

    Release();
    Advance(1s);
    // A zero local position means the item is back on its own point, and a single child means that
    // no other item has taken that point meanwhile.
    EXPECT_THAT(held->LocalPosition(), IsNear(Vec2(0, 0)));
    EXPECT_EQ(held->Parent()->ChildCount(), 1);
    EXPECT_EQ(std::ssize(Column()), itemsAfterwards);
  }
}

TEST_F(Game07, TwoQuickDropsDoNotPileUpTheRest) {
  PlaceCalmly(4);
  Flick(0);
  Flick(0);
  Advance(2s);
  // The same two drops made calmly would leave the pair at _full[1] and _full[2].
  EXPECT_THAT(Heights(), Are({Between(0), Between(1)}));
}

TEST_F(Game07, TheShaftKeepsToTheRightEdgeAndGoesOnceNothingIsLeftToComeDownIt) {
  for (const IVec2& screen : {IVec2(2732, 2048), IVec2(2560, 1600), IVec2(2960, 1440)}) {
    SCOPED_TRACE(screen.x);
    Resize(screen);
    Advance(1s);
    const Rect shaft = *Seen("shelf").box;
    EXPECT_GT(shaft.max.x, screen.x);
    EXPECT_GT(shaft.min.x, screen.x * 0.8f);
    for (const auto& item : Column()) {
      EXPECT_GT(Sight(*item).box->min.x, shaft.min.x);
      EXPECT_LT(Sight(*item).box->max.x, screen.x);
    }
  }
  // Seven of the eight items are placed here, so one still hangs in the shaft.
  PlaceCalmly(7);
  EXPECT_LT(Seen("shelf").box->min.x, Screen::Size().x) << "it still holds the last item";
  PlaceCalmly(1);
  EXPECT_GE(Seen("shelf").box->min.x, Screen::Size().x - 1);
  Resize({2400, 1080});
  Step();
  EXPECT_GE(Seen("shelf").box->min.x, Screen::Size().x - 1) << "a wider window shows it again";
}

TEST_F(Game07, TheLastItemsStillComeWhenTheColumnIsEmptiedAtOnce) {
  PlaceCalmly(2);
  // Two of the eight are gone and four wait, so these drops outrun the two still to come.
  for (int i = 0; i < 4; ++i) Flick(0);
  Advance(3s);
  EXPECT_EQ(Column().size(), 2u);
  EXPECT_EQ(HintFollower(GetDriver()).PlayToEnd(), std::nullopt);
}

}  // namespace
}  // namespace Korrelo::Lumeta
