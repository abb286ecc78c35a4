/*
 * Drags a toy to its box in Game_1 and follows it over the top of its toss to its rest inside.
 */
#include "gameplay/runner/draggable.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using Game01 = AppTest;

TEST_F(Game01, AToyIsTossedOverItsBoxAndStaysInsideIt) {
  Launch({.scene = "Game_1"});
  Advance(3s);
  const Ref toy = The<Draggable>().Object();
  const std::string box = The<Draggable>().correctSlotName + "-box";
  const Vec2 point = PositionOf(box + "/StickPoint");

  Drag(toy, box);
  // The change to order 4 marks the top of the toss, 3 units above the stick point.
  AdvanceUntil([&] { return Sight(*toy).order == 4; }, 1s);
  EXPECT_THAT(toy->Position(), IsNear(point + Vec2(0, 3), 0.2f));
  Advance(1s);
  EXPECT_THAT(toy->Position(), IsNear(point + Vec2(0, 0.5f)));
  EXPECT_EQ(toy->Get<Draggable>(), nullptr);
}

}  // namespace
}  // namespace Korrelo::Lumeta
