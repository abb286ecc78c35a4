/*
 * Serves the bowls of the scene "Game_30" to groups of one, two and three animals and checks taps,
 * floating, meals and the change between two sittings. The helpers look up the controller's
 * current sitting at every call, so after a change the same Bowl(1) means the bowl of the new
 * sitting. Numbers count animals from 1, and the lists are read at one less.
 */
#include "games/game30/game30.h"

#include <set>

#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Each;
using testing::ElementsAre;

class Game30Test : public AppTest {
 protected:
  void SetUp() override {
    Launch({.scene = "Game_30"});
    Advance(0.5s);
  }

  Game30IterationObject& Sitting() const {
    auto& game = The<Game30Controller>();
    return game.game30IterationObjects.at(game.CurrentIterationIndex());
  }
  // These go by the number of animals.
  SceneObject& Bowl(int count) const { return Sitting().items.at(count - 1)->Object(); }
  SpriteRenderer& Shadow(int count) const { return *Sitting()._itemShadows.at(count - 1); }
  Game30SkeletonGroup& Group(int count) const { return Sitting().skeletonGroups.at(count - 1); }
  static std::string Slot(int count) { return "slot-" + std::to_string(count); }

  std::vector<std::string> Doing(int count) const {
    std::vector<std::string> names;
    for (const auto& animal : Group(count)._skeletons) names.push_back(animal->CurrentName());
    return names;
  }

  // Runs the game for 0.3 s to compare two places, so each call also moves the time on for the
  // checks after it.
  bool Moves(SceneObject& object) {
    const Vec2 before = object.Position();
    Advance(0.3s);
    return Distance(object.Position(), before) > 0.001f;
  }
};

TEST_F(Game30Test, EitherAnimalMayComeFirst) {
  std::set<int> firsts;
  // If both starts were equally likely, eight of them would all be alike once in 128 times.
  for (int start = 0; start < 8; ++start) {
    firsts.insert(The<Game30Controller>().CurrentIterationIndex());
    EXPECT_GT(Group(1)._skeletons[0]->Object().Scale().x, 0);
    Scenes::Load("Game_30");
    Advance(0.5s);
  }
  EXPECT_THAT(firsts, ElementsAre(0, 1));
}

TEST_F(Game30Test, ABowlFloatsOverItsShadowOnlyWhileItIsAtHome) {
  EXPECT_TRUE(Moves(Bowl(2)));
  Drag(Bowl(2), Slot(1));
  EXPECT_EQ(Shadow(2).Alpha(), 0);

  // Caught again before its shadow is back.
  AdvanceUntil([this] { return Shadow(2).Alpha() > 0; }, 3s);
  // Held and not released, so the bowl must stay still and the shadow's return must be broken off.
  Press(Bowl(2));
  SlideTo(Vec2(0, 4.5f));
  EXPECT_FALSE(Moves(Bowl(2)));
  EXPECT_EQ(Shadow(2).Alpha(), 0);

  Release();
  Advance(2s);
  EXPECT_TRUE(Moves(Bowl(2)));
  EXPECT_EQ(Shadow(2).Alpha(), 1);
}

TEST_F(Game30Test, ABowlBobsWithoutLeavingItsShadow) {
  for (int frame = 0; frame < 40; ++frame) {
    Advance(0.05s);
    for (int count : {1, 2, 3}) {
      const Rect bowl = *Sight(Bowl(count)).box;
      const Rect shadow = *Sight(Shadow(count).Object()).box;
      // The bowl's max.y edge must stay within the shadow's height at each of the 40 looks, which
      // cover 2 s.
      EXPECT_GT(bowl.max.y, shadow.min.y) << count << " floats at frame " << frame;
      EXPECT_LT(bowl.max.y, shadow.max.y) << count << " sinks at frame " << frame;
    }
  }
}

TEST_F(Game30Test, ATapPassesAlongTheGroupAndTheLastPlaysItOut) {
  Tap(Slot(3));
  EXPECT_THAT(Doing(3), ElementsAre("tap", "idle", "idle"));
  Advance(0.35s);
  // The first tap is still passing along the group, so this one must neither start it again nor
  // log a second time.
  Tap(Slot(3));
  EXPECT_THAT(Doing(3), ElementsAre("idle", "tap", "idle"));
  EXPECT_EQ(TimesLogged("IS PLAYING"), 1);
  Advance(0.9s);
  EXPECT_THAT(Doing(3), ElementsAre("idle", "idle", "tap"));
  Advance(0.4s);
  EXPECT_THAT(Doing(3), Each("idle"));
}

TEST_F(Game30Test, NoTapBeforeOrAfterTheDropSpoilsTheMeal) {
  Tap(Slot(3));
  Drag(Bowl(3), Slot(3));
  Advance(1.5s);
  Tap(Slot(3));
  EXPECT_THAT(Doing(3), Each("fun"));
  EXPECT_THAT(Bowl(3).Scale(), IsNear(Vec2(0)));
  Advance(1s);
  EXPECT_THAT(Doing(3), Each("eating"));
  Advance(3s);
  for (const auto& animal : Group(3)._skeletons)
    EXPECT_THAT(animal->Object().Scale(), IsNear(Vec2(0)));
}

TEST_F(Game30Test, TheSecondSittingCannotBeServedBeforeItHasCome) {
  for (int count : {1, 2, 3}) Drag(Bowl(count), Slot(count));
  // Comes too early for the second sitting. If it counted, that sitting would already have one
  // bowl served when it appears.
  Drag(Bowl(1), Slot(1));
  Advance(5.5s);
  EXPECT_THAT(Bowl(1).Scale(), IsNear(Vec2(0)));
  Advance(1.2s);
  EXPECT_THAT(Bowl(1).Scale(), IsNear(Vec2(1)));

  for (int count : {1, 2, 3}) Drag(Bowl(count), Slot(count));
  Advance(4s);
  EXPECT_FALSE(Logged("GAME FINISHED"));
  Advance(0.3s);
  EXPECT_EQ(TimesLogged("GAME FINISHED"), 1);
}

}  // namespace
}  // namespace Korrelo::Lumeta
