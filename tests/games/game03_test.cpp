/*
 * Plays Game_3, where three guests each wish for a gift in their own size. One test plays all
 * three turns and looks at what the bear wears afterwards, the other offers a gift to the wrong
 * guest.
 */
#include "engine/skeleton/skeleton.h"
#include "gameplay/runner/draggable.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using Game03 = AppTest;

TEST_F(Game03, EachTurnBringsOneGiftInThreeSizesWhichIsTakenWhereItsOutlineIs) {
  Launch({.scene = "Game_3"});
  for (const std::string gift : {"-hat-0", "-cake-1", "-present-2"}) {
    // The wait covers the arrival of the next gift, which comes as three draggables, one per size.
    Advance(4s);
    ASSERT_EQ(FindAll<Draggable>().size(), 3u);
    for (const std::string size : {"big", "middle", "small"}) {
      EXPECT_EQ(Seen(size + "-guest/Wish").alpha, 1);
      Drag(size + gift, size + "-guest/Wish");
      Advance(1.3s);
      EXPECT_FALSE(IsActive(size + gift));
      EXPECT_EQ(Seen(size + "-guest/Wish").alpha, 0);
    }
  }
  Advance(2s);
  const auto& bear = ObjectNamed("Bear").Require<Skeleton>();
  EXPECT_EQ(bear.AttachmentOf("hat"), "hat");
  EXPECT_EQ(bear.AttachmentOf("cake"), "");
  EXPECT_EQ(bear.AttachmentOf("box"), "box");
}

TEST_F(Game03, OnlyTheGuestWhoIsOfferedTheWrongSizeIsPuzzled) {
  Launch({.scene = "Game_3"});
  Advance(4s);
  Drag("small-hat-0", "middle-guest");
  // The cat is the middle guest, and the bear must not react to its mistake.
  EXPECT_EQ(ObjectNamed("Cat").Require<Skeleton>().CurrentName(), "wrong");
  EXPECT_EQ(ObjectNamed("Bear").Require<Skeleton>().CurrentName(), "idle");
}

}  // namespace
}  // namespace Korrelo::Lumeta
