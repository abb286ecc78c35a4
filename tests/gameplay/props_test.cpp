#include <algorithm>

#include "gameplay/kit/game_kit.h"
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
    AddProp<JumpingObject>(root, "props/pear", {0, 0}, "boing").Object().SetDepth(-1);
  });
  Tap(Vec2(0, 0));
  Advance(200ms);
  EXPECT_GT(PositionOf("pear").y, 0.5f);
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
  Tap("apple");
  EXPECT_EQ(Seen("apple").sprite, "pear");
}

}  // namespace
}  // namespace Korrelo::Lumeta
