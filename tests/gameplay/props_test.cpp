/*
 * Checks the props that answer a tap, and a row that scrolls by itself, in small scenes built for
 * each test. Most of the checks tap a prop again while it is still moving, then count its sounds
 * and compare its final position and rotation with those it started from. The start values are
 * deliberately uneven, such as a tilt of -5 or 10 degrees, so that a prop which returned to zero
 * instead of to its own pose would fail.
 */
#include <algorithm>

#include "gameplay/kit/game_kit.h"
#include "gameplay/props/infinite_scroll.h"
#include "gameplay/props/rotating_spoons.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

class PropsTest : public AppTest {
 protected:
  void Furnish(const std::function<void(SceneObject&)>& furnish) {
    LaunchInto([&](Scene& scene) { furnish(AddGameKit(scene, {}).root); });
  }
  auto TimesPlayed(const std::string& sound) { return std::ranges::count(SoundsPlayed(), sound); }
};

TEST_F(PropsTest, TheNearestPropAnswersAndIgnoresTapsMeanwhile) {
  Furnish([](SceneObject& root) {
    AddProp<SqueezeObject>(root, "props/apple", {0, 0}, "squeak");
    // Both props lie on the same spot, and the depth of -1 makes the pear the nearer one.
    AddProp<JumpingObject>(root, "props/pear", {0, 0}, "boing").Object().SetDepth(-1);
  });
  Tap(Vec2(0, 0));
  Advance(200ms);
  EXPECT_GT(PositionOf("pear").y, 0.5f);
  // The pear is in the air now. This tap neither restarts it nor falls through to the apple, so
  // three taps give two boings and no squeak.
  Tap(Vec2(0, 0));
  Advance(1s);
  EXPECT_THAT(PositionOf("pear"), IsNear(Vec2(0, 0)));
  Tap(Vec2(0, 0));
  EXPECT_EQ(TimesPlayed("boing"), 2);
  EXPECT_EQ(TimesPlayed("squeak"), 0);
}

TEST_F(PropsTest, APropThatMovesAndTurnsEndsAsItBeganHoweverItIsTapped) {
  Furnish([](SceneObject& root) {
    auto& prop = AddProp<MovingRotatingObject>(root, "props/apple", {1, 1}, " ");
    prop.Object().SetRotation(-5);
    prop.movementDirection = {0.3f, 0};
    prop.rotationAxisCenter = {0, 1};
    prop.zRotation = 20;
  });
  Tap("apple");
  Advance(300ms);
  EXPECT_GT(ObjectNamed("apple").Rotation(), 10);
  // Twenty taps 70 ms apart cover 1.4 s and so hit the prop at many phases of its motion. If a tap
  // took the current pose as the new start, the prop would drift.
  for (int tap = 0; tap < 20; ++tap) {
    Tap("apple");
    Advance(70ms);
  }
  Advance(2s);
  EXPECT_THAT(PositionOf("apple"), IsNear(Vec2(1, 1)));
  EXPECT_NEAR(ObjectNamed("apple").Rotation(), -5, 0.01f);
  EXPECT_FALSE(IsActive("Rig"));
}

TEST_F(PropsTest, APictureChangesAtEachTapUntilTheGameIsOver) {
  Furnish([](SceneObject& root) {
    AddProp<SpriteChangingObject>(root, "props/apple", {5, 3}, "click").spriteToChange =
        "props/pear";
  });
  for (const char* shown : {"pear", "apple", "pear"}) {
    Tap("apple");
    EXPECT_EQ(Seen("apple").sprite, shown);
  }
  The<FinalPopup>().StartPopup();
  // A working tap would turn the pear back into the apple, so an unchanged picture shows that it
  // was ignored.
  Tap("apple");
  EXPECT_EQ(Seen("apple").sprite, "pear");
}

TEST_F(PropsTest, SpoonsSwingAndHopOnceAndEndAsTheyStoodEvenIfTilted) {
  Furnish([](SceneObject& root) {
    SceneObject& jar = AddPicture(root, "props/apple", {-3, 0}, 0).Object();
    jar.Add<BoxCollider>();
    auto& spoons = jar.Add<RotatingSpoons>();
    spoons._target = AddPicture(root, "props/pear", {1, 1}, 0).Object();
    spoons._target->SetRotation(10);
    spoons.sfxOnClickName = "bell";
    spoons._ease = Ease::Linear;
    spoons._animationDuration = 1;
    spoons._movementDirection = {0, 1};
    // Relative to the target: the pear at (1, 1) turns about (1, 0), one unit below it.
    spoons._rotationAxisCenter = {0, -1};
    spoons._zRotation = -90;
  });
  Tap("apple");
  // Nearly half of the one-second swing, so about -45 of -90 degrees. The hop adds 1 to the radius
  // of 1, and 2 units at 45 degrees from (1, 0) give (2.41, 1.41).
  Advance(480ms);
  // The top of the hop, two units from a pivot that has turned half of its way.
  EXPECT_THAT(PositionOf("pear"), IsNear(Vec2(2.41f, 1.41f), 0.1f));
  Advance(1s);
  // At 1.48 s the spoons are still on their way back, so this tap must not ring the bell. By 2.08
  // s they are at rest and the next tap counts.
  Tap("apple");
  Advance(600ms);
  EXPECT_THAT(PositionOf("Game/pear"), IsNear(Vec2(1, 1)));
  EXPECT_NEAR(ObjectNamed("pear").Rotation(), 10, 0.01f);
  EXPECT_FALSE(IsActive("Rig"));
  EXPECT_EQ(TimesPlayed("bell"), 1);
  Tap("apple");
  EXPECT_EQ(TimesPlayed("bell"), 2);
}

TEST_F(PropsTest, AScrollingRowKeepsItsSpacingLapAfterLap) {
  Furnish([](SceneObject& root) {
    SceneObject& row = root.AddChild("Row", {0, 2});
    auto& scroll = row.Add<InfiniteScroll>();
    scroll._items = {row.AddChild("End", {-4, 0}), row.AddChild("Middle", {0, 0}),
                     row.AddChild("Start", {4, 0})};
    scroll.speed = 2;
  });
  EXPECT_FALSE(IsActive("Row/End"));
  const float start = PositionOf("Row/Start").x;
  // 8.5 s at speed 2 make 17 units. A lap from 4 to -4 is 8 units, so after two laps each item
  // stands 1 unit left of its start, and Middle is still 4 units behind Start.
  Advance(8.5s);
  EXPECT_THAT(PositionOf("Row/Start"), IsNear(Vec2(start - 1, 2), 0.1f));
  EXPECT_THAT(PositionOf("Row/Middle"), IsNear(Vec2(start - 5, 2), 0.1f));
}

}  // namespace
}  // namespace Korrelo::Lumeta
