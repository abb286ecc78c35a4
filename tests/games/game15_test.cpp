/*
 * Drops one fruit of the Game_15 scene on its basket and follows it until it is replaced by the
 * basket's heap.
 */
#include "gameplay/runner/draggable.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using Game15 = AppTest;

TEST_F(Game15, AFruitRisesSinksBehindTheRimAndJoinsTheHeap) {
  Launch({.scene = "Game_15"});
  Advance(3s);
  const Ref fruit = The<Draggable>().Object();
  const std::string name = fruit->Name();
  const std::string basket = The<Draggable>().correctSlotName + "-basket";

  Drag(fruit, basket);
  // The changed order marks the top of the rise, two units above the StickPoint, before the fruit
  // sinks.
  AdvanceUntil([&] { return Sight(*fruit).order == 1; }, 1s);
  EXPECT_THAT(fruit->Position(), IsNear(PositionOf(basket + "/StickPoint") + Vec2(0, 2), 0.1f));
  Advance(800ms);
  EXPECT_FALSE(fruit);
  EXPECT_EQ(Seen(basket + "/Heap").sprite, name);
}

}  // namespace
}  // namespace Korrelo::Lumeta
