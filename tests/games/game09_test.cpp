/*
 * Drives the Game_9 scene, where each food goes to the shelf of its kind behind a door that opens
 * and shuts by itself. PutAway finds the waiting food of a kind and drags it to its shelf, and
 * IsOpen reads the door's state from its sprite. The tests then stop at chosen moments to look at
 * the food, the door and the previews.
 */
#include "gameplay/runner/draggable.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Contains;

class Game09 : public AppTest {
 protected:
  void SetUp() override {
    Launch({.scene = "Game_9"});
    Advance(3s);
  }

  // The kind must be on offer, because an empty match is dereferenced. If several foods match, the
  // last one found is returned.
  SceneObject& Waiting(const std::string& kind) {
    Ref<SceneObject> match;
    for (const auto& food : FindAll<Draggable>()) {
      if (food->correctSlotName == kind) match = food->Object();
    }
    return *match;
  }

  void PutAway(const std::string& kind) { Drag(Ref(Waiting(kind)), kind + "-shelf"); }
  bool IsOpen() { return Seen("Door").sprite == "door-open"; }
};

TEST_F(Game09, AFoodStepsAsideForTheDoorAndEndsBehindIt) {
  const Ref food = Waiting("dairy");
  EXPECT_EQ(Seen("dairy-preview").sprite, "p-" + food->Name());
  PutAway("dairy");
  AdvanceUntil([&] { return IsOpen(); }, 2s);
  EXPECT_THAT(food->Position(), IsNear(PositionOf("dairy-shelf") + Vec2(3, 0), 0.3f));
  Advance(300ms);
  EXPECT_EQ(Seen("sweet-preview").alpha, 0);

  Advance(1s);
  EXPECT_FALSE(IsOpen());
  EXPECT_THAT(food->Position(), IsNear(PositionOf("dairy-shelf/StickPoint")));
  // A lower order than the door's means that the food is drawn behind it.
  EXPECT_LT(Sight(*food).order, Seen("Door").order);
  EXPECT_EQ(Seen("sweet-preview").alpha, 1);
}

// Both hops slow down as they land, like any move that names no ease.
TEST_F(Game09, TheHopAsideSlowsDownAsItLands) {
  const Ref food = Waiting("dairy");
  const float door = PositionOf("dairy-shelf").x;
  PutAway("dairy");
  // A slot takes its food after 0.12 s, which comes to the door in 0.2 s and hops for 0.75 s.
  Advance(700ms);
  // The hop starts at 0.12 + 0.2 = 0.32 s, so 0.38 s of its 0.75 s have passed. At an even pace it
  // would have covered about 3 * 0.38 / 0.75 = 1.5 units, so more than 1.8 shows a fast start and
  // a slow landing.
  EXPECT_GT(food->Position().x - door, 1.8f);
}

TEST_F(Game09, TheDoorWaitsForAFoodThatFollowsAnotherIn) {
  const Ref second = Waiting("sweet");
  PutAway("dairy");
  PutAway("sweet");
  AdvanceUntil([&] { return IsOpen(); }, 2s);
  AdvanceUntil([&] { return !IsOpen(); }, 2s);
  EXPECT_THAT(second->Position(), IsNear(PositionOf("sweet-shelf/StickPoint")));
  // One closing sound for two foods shows that the door did not shut between them.
  EXPECT_THAT(SoundsPlayed(), Contains("fridge_close").Times(1));
}

TEST_F(Game09, PreviewsRestBetweenPassesAndTheFullFridgeStaysOpen) {
  for (const bool isLastPass : {false, false, true}) {
    EXPECT_EQ(Seen("fresh-preview").sprite, "p-" + Waiting("fresh").Name());
    EXPECT_EQ(Seen("fresh-preview").alpha, 1);
    for (const char* kind : {"dairy", "sweet", "fresh"}) PutAway(kind);
    // At this point the previews are still hidden; the second that follows the checks brings them
    // back for the next pass.
    Advance(2100ms);
    EXPECT_EQ(IsOpen(), isLastPass);
    EXPECT_EQ(Seen("fresh-preview").alpha, 0);
    Advance(1s);
  }
}

}  // namespace
}  // namespace Korrelo::Lumeta
