/*
 * Offers one thing in Game_2 to every wrong twin, then to its own, where it replaces the outline.
 */
#include "gameplay/runner/draggable.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using Game02 = AppTest;

TEST_F(Game02, AThingIsRefusedByEveryOtherPairAndStaysBesideItsTwin) {
  Launch({.scene = "Game_2"});
  Advance(3s);
  const Ref item = The<Draggable>().Object();
  const std::string name = item->Name();
  const Vec2 home = item->Position();
  const Vec2 outline = PositionOf(name + "-outline");

  for (const auto& slot : FindAll<Slot>()) {
    if (slot->SlotName() == name) continue;
    Drag(item, slot->SlotName() + "-twin");
    Advance(1.5s);
    // Stops at the first failure, since the next drag expects the item at home.
    ASSERT_THAT(item->Position(), IsNear(home)) << slot->SlotName();
  }
  Drag(item, name + "-twin");
  Advance(2s);
  EXPECT_THAT(item->Position(), IsNear(outline));
  EXPECT_FALSE(IsActive(name + "-outline"));
}

}  // namespace
}  // namespace Korrelo::Lumeta
