/*
 * Checks that animation requests reach a skeleton at the right moment, on the right track and at
 * the right speed. The fixture puts a bear and a view in one scene. Tests send requests through
 * the view, advance the clock and read which animation is current.
 */
#include <set>

#include "gameplay/characters/animation_view.h"
#include "gameplay/characters/character_animation_stages.h"
#include "gameplay/characters/friends.h"
#include "tests/support/engine_test.h"

namespace Korrelo::Lumeta {
namespace {

class Characters : public EngineTest {
 protected:
  Scene& scene = Open();
  Skeleton& bear = AddFriend(scene, Friend::Bear, {0, 0});
  AnimationView& view = scene.AddObject("View").Add<AnimationView>();
};

TEST_F(Characters, RequestsPlayInTheOrderOfTheirDelays) {
  view.PlayAnimation(bear, "wrong", false, 0.2f, 0, 1);
  view.PlayAnimation(bear, "tap", false, 0.1f, 0, 1);
  view.PlayAnimation(bear, "wave", true, 0, 2, 1);
  // Even a request without delay waits for the next step.
  EXPECT_EQ(bear.CurrentName(2), "");
  Step();
  EXPECT_EQ(bear.CurrentName(2), "wave");
  // Past the delay of 0.1 but short of 0.2, so "wrong" still waits although it was requested
  // first.
  Advance(0.13s);
  EXPECT_EQ(bear.CurrentName(), "tap");
  Advance(0.1s);
  EXPECT_EQ(bear.CurrentName(), "wrong");
}

TEST_F(Characters, OnlyTheReactionIsSpedUp) {
  view.PlayAnimation(bear, "right", false, "idle", true, 0, 1.5f);
  // At speed 1.5 the reaction ends after its duration divided by 1.5; this stops 0.05 s before
  // that.
  Advance(Duration(bear.Duration("right") / 1.5 - 0.05));
  EXPECT_EQ(bear.CurrentName(), "right");
  Advance(0.1s);
  EXPECT_EQ(bear.CurrentName(), "idle");
  EXPECT_TRUE(bear.Current()->loop);
  EXPECT_EQ(bear.Current()->timeScale, 1);
}

TEST_F(Characters, ARequestIsDroppedWithItsViewOrItsSkeleton) {
  Skeleton& cat = AddFriend(scene, Friend::Cat, {0, 0});
  view.PlayAnimation(cat, "tap", false, 0.1f, 0, 1);
  view.PlayAnimation(bear, "tap", false, 0.5f, 0, 1);
  cat.Object().Destroy();
  Advance(0.3s);
  // The bear's request is still 0.2 s away. Switching the view off drops it, and switching it on
  // again doesn't bring it back.
  view.Object().SetActive(false);
  view.Object().SetActive(true);
  Advance(0.5s);
  EXPECT_EQ(bear.CurrentName(), "idle");
}

TEST_F(Characters, EveryFriendIdlesOutOfStepAndKnowsEveryStage) {
  // A set merges equal values, so its final size shows that no two friends start at the same
  // moment.
  std::set<double> moments;
  for (const Friend who : kFriends) {
    Skeleton& skeleton = AddFriend(scene, who, {0, 0});
    moments.insert(skeleton.Current()->time);
    for (int stage = 0; stage <= static_cast<int>(CharacterAnimationStages::eating); ++stage) {
      EXPECT_GT(skeleton.Duration(AnimationName(static_cast<CharacterAnimationStages>(stage))), 0);
    }
    EXPECT_NEAR(AddFriend(scene, who, {0, 0}, 1, 0, kFlyerRig).Bounds().Height(), 6.4, 0.5);
  }
  EXPECT_EQ(moments.size(), kFriends.size());
}

}  // namespace
}  // namespace Korrelo::Lumeta
