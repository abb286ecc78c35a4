/*
 * Drives the Game_11 scene, in which eight things fly from their places into a cupboard, first
 * behind the left door and then behind the right, and later hop out to be dragged back. The doors'
 * sprites mark the stages of the opening, so the tests wait for those and add short delays to look
 * in between.
 */
#include "gameplay/runner/object_spawner.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Game11 = AppTest;

TEST_F(Game11, TheThingsFlyFromTheirPlacesIntoOneCompartmentAndThenTheOther) {
  Launch({.scene = "Game_11"});
  EXPECT_THAT(FindAll<Draggable>(), SizeIs(8));
  EXPECT_EQ(Seen("left-door").sprite, "left-door-open");

  AdvanceUntil([&] { return Seen("left-door").sprite == "left-door-closed"; }, 4s);
  Advance(700ms);
  EXPECT_LT(FindAll<Draggable>().size(), 8u);
  // The left door has shut on the first group, and the things that remain must not have stirred
  // yet.
  for (const auto& thing : FindAll<Draggable>()) {
    EXPECT_THAT(thing->Object().Position(), IsNear(PositionOf(thing->SpriteName() + "-place")));
  }

  AdvanceUntil([&] { return Seen("right-door").sprite == "right-door-open"; }, 1s);
  AdvanceUntil([&] { return Seen("right-door").sprite == "right-door-closed"; }, 5s);
  Advance(700ms);
  EXPECT_THAT(FindAll<Draggable>(), IsEmpty());
  EXPECT_THAT(SoundsPlayed(), Contains("group_moved").Times(2));
}

TEST_F(Game11, AThingStartsToDwindleASecondIntoItsFlightAndIsMostlyGoneHalfWayThrough) {
  Launch({.scene = "Game_11"});
  Ref<SceneObject> shrinking;
  AdvanceUntil(
      [&] {
        // The condition also keeps the thing it finds, so that the same one can be measured after
        // the wait.
        for (const auto& thing : FindAll<Draggable>()) {
          if (thing->Object().Scale().x < 1) shrinking = thing->Object();
        }
        return static_cast<bool>(shrinking);
      },
      3s);
  Advance(750ms);
  EXPECT_LT(shrinking->Scale().x, 0.35f);
  EXPECT_LT(Sight(*shrinking).alpha, 0.35f);
}

TEST_F(Game11, ThingsHopOutWholeWithThreeSoundsInTurn) {
  Launch({.scene = "Game_11"});
  Advance(12s);
  // Those still in the cupboard cannot be touched or hinted at.
  ASSERT_THAT(FindAll<Draggable>(), SizeIs(3));
  const Ref thing = The<Draggable>().Object();
  EXPECT_EQ(Sight(*thing).alpha, 1);
  EXPECT_THAT(thing->Scale(), IsNear(Vec2(1)));

  Drag(thing, thing->Name() + "-place");
  Advance(2s);
  std::vector<std::string> hops = SoundsPlayed();
  // Other sounds are dropped from the list, which leaves the hops in the order they were heard.
  std::erase_if(hops, [](const std::string& sound) { return !sound.starts_with("item_"); });
  // Three things hop out at the start and a fourth follows the one just placed, so the sounds wrap
  // round from item_3 to item_1.
  EXPECT_THAT(hops, ElementsAre("item_1", "item_2", "item_3", "item_1"));
  EXPECT_EQ(Seen("left-door").sprite, "left-door-closed");
  EXPECT_EQ(Seen("right-door").sprite, "right-door-closed");
}

}  // namespace
}  // namespace Korrelo::Lumeta
