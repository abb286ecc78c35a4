/*
 * Drives the Game_8 scene, where balls, cars and trains appear on shelves and are dropped on the
 * row of their kind. WaitForToys lets the entry finish for tests about placing, while the tests
 * about the entry launch the scene themselves to step in halfway. The queue test needs no game
 * scene and builds an activator with two slots by hand.
 */
#include "engine/physics/collider.h"
#include "gameplay/runner/object_spawner.h"
#include "games/game08/slot_helpers.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class Game08 : public AppTest {
 protected:
  void WaitForToys() {
    Launch({.scene = "Game_8"});
    Advance(5s);
  }
};

TEST_F(Game08, ToysFadeInOnTheShelvesAndLeaveThemTogether) {
  Launch({.scene = "Game_8"});
  // Waiting for the very frame in which the toy becomes active catches the fade at its start,
  // which a fixed delay could miss.
  AdvanceUntil([&] { return IsActive("car-yellow"); }, 5s);
  EXPECT_LT(Seen("car-yellow").alpha, 0.2f);
  Advance(600ms);
  EXPECT_THAT(PositionOf("ball-red"), IsNear(PositionOf("ball-places/Place")));

  Advance(1s);
  for (const auto& toy : FindAll<Draggable>()) {
    EXPECT_TRUE(toy->IsDraggable);
    EXPECT_THAT(toy->Object().LocalPosition(), IsNear(Vec2(0)));
  }
  EXPECT_THAT(SoundsPlayed(), IsSupersetOf({"fadeIn_1", "fadeIn_5", "appear"}));
}

TEST_F(Game08, AToyPlacedBeforeItsGroupMovesStaysInItsRow) {
  Launch({.scene = "Game_8"});
  AdvanceUntil([&] { return IsActive("train-red"); }, 5s);
  // The test raises the event itself as soon as train-red appears, so the ball is dropped earlier
  // than WaitForToys would allow.
  ObjectSpawner::ObjectsSpawned.Raise();
  Drag("ball-red", "ball-row");
  Advance(4s);
  EXPECT_THAT(PositionOf("ball-red"), IsNear(PositionOf("ball-places/Place")));
  EXPECT_EQ(FindAll<Draggable>().size(), 4u);
}

TEST_F(Game08, AToyRollsToTheFirstFreePlaceFromAnywhereOnItsShelfAndOnlyBallsSpin) {
  WaitForToys();
  Drag("ball-red", "ball-row");
  // The car is let go two units to the side of the first place and 0.8 above it, yet must settle
  // at row height and then roll to that place.
  Drag("car-red", PositionOf("car-places/Place") + Vec2(2, 0.8f));
  Advance(300ms);
  EXPECT_NEAR(PositionOf("car-red").y, PositionOf("car-row").y, 0.001f);
  EXPECT_NE(ObjectNamed("ball-red").Rotation(), 0);

  Advance(2s);
  // Two equal readings 300 ms apart show that the ball has stopped turning, though not at angle 0.
  const float restingAngle = ObjectNamed("ball-red").Rotation();
  Advance(300ms);
  EXPECT_EQ(ObjectNamed("ball-red").Rotation(), restingAngle);
  EXPECT_EQ(ObjectNamed("car-red").Rotation(), 0);
  EXPECT_THAT(PositionOf("car-red"), IsNear(PositionOf("car-places/Place")));
  EXPECT_THAT(SoundsPlayed(), IsSupersetOf({"ball", "car"}));
}

TEST_F(Game08, TheTrainsRowWantsTheEngineFirstAndThenWagons) {
  WaitForToys();
  const Slot& row = ObjectNamed("train-row").Require<Slot>();
  Drag("car-red", "train-row");
  // A correct drop on another row must not move this one on, so it still asks for a train
  // afterwards.
  Drag("ball-red", "ball-row");
  Advance(1s);
  EXPECT_THAT(SoundsPlayed(), Contains("wrong"));
  EXPECT_EQ(row.SlotName(), "train");

  Drag("train-red", "train-row");
  Advance(1s);
  EXPECT_EQ(row.SlotName(), "wagon");
}

TEST_F(Game08, QueuedSlotsAreOpenedOneAtATimeAndTheLastStaysOpen) {
  Open([](Scene& scene) {
    auto& activator = scene.AddObject("Activator").Add<SlotsQueuedActivator>();
    for (const char* name : {"a", "b"}) {
      SceneObject& slot = scene.AddObject(name);
      // The test reads whether a slot is open from its collider, so each slot needs one.
      slot.Add<BoxCollider>();
      activator.slots.emplace_back(slot.Add<Slot>(name));
    }
  });
  // The state is checked before each call: a is open at first, b after one call, and b still after
  // the second, when the queue has run out.
  for (const bool isFirstOpen : {true, false, false}) {
    EXPECT_EQ(ObjectNamed("a").Require<Collider>().IsEnabled(), isFirstOpen);
    EXPECT_EQ(ObjectNamed("b").Require<Collider>().IsEnabled(), !isFirstOpen);
    The<SlotsQueuedActivator>().ActivateNext();
  }
}

}  // namespace
}  // namespace Korrelo::Lumeta
