/*
 * Tries the extension helpers on a single toy: shakes, pulses and moves that take time, and
 * setters and measurements that act at once. Timed helpers come as routines that an object has to
 * run, or as a tween with a handle to watch. Several tests change the toy halfway or leave
 * something out, to fix what the helpers do then.
 */
#include "app/extensions/media_extensions.h"
#include "app/extensions/scene_object_extension.h"
#include "app/extensions/transform_extension.h"
#include "app/extensions/tween_extension.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "tests/support/engine_test.h"

namespace Korrelo::Lumeta {
namespace {

class Extensions : public EngineTest {
 protected:
  Scene& scene = Open();
  SceneObject& toy = scene.AddObject("toy");
};

TEST_F(Extensions, AShakeAddsToAnotherRotation) {
  bool done = false;
  // With 10 degrees and 1 second the toy is at -10 after 1 s, at +10 after 3 s and back after 4 s,
  // when the callback comes.
  toy.Run(TransformExtension::DoShake(toy, [&](SceneObject&) { done = true; }, 10, 1));
  Advance(1s);
  EXPECT_NEAR(toy.Rotation(), -10, 0.5);
  // The shake adds its swing to the present angle, so this turn survives: 10 + 45 = 55 at the next
  // peak and 45 at the end.
  toy.SetRotation(toy.Rotation() + 45);
  Advance(2s);
  EXPECT_NEAR(toy.Rotation(), 55, 0.5);
  EXPECT_FALSE(done);
  Advance(1.1s);
  EXPECT_NEAR(toy.Rotation(), 45, 0.01);
  EXPECT_TRUE(done);
}

TEST_F(Extensions, APulseLeavesTheTurnAndFailsWhenItsObjectGoes) {
  // The scale goes from 2 to 2 + 1 = 3 in half a second and back in another; the turn of 20 stays.
  scene.Run(TransformExtension::DoReflection(toy, 2, 1, 20, 0.5f));
  Advance(0.5s);
  EXPECT_NEAR(toy.Scale().x, 3, 0.05);
  Advance(0.6s);
  EXPECT_EQ(toy.Scale(), Vec2(2, 2));
  EXPECT_NEAR(toy.Rotation(), 20, 0.01);

  // The scene runs this one, so it goes on after the toy is destroyed and raises the single fault
  // expected below.
  scene.Run(TransformExtension::DoReflection(toy, 2, 1, 20, 0.5f));
  toy.Destroy();
  Advance(1s);
  ExpectFaults(1);
}

TEST_F(Extensions, RecursiveSettersReachActiveChildrenOnly) {
  auto& own = toy.Add<SpriteRenderer>();
  auto& shown = toy.AddChild("shown").Add<Skeleton>();
  auto& hidden = toy.AddChild("hidden").Add<SpriteRenderer>();
  hidden.Object().SetActive(false);

  // Without the recursive flag the colour stays on the toy itself, so the child is still white and
  // only its opacity changes.
  SceneObjectExtension::SetColor(toy, kBlack);
  SceneObjectExtension::SetOpacity(toy, 0.5f, /*recursively=*/true);
  // An unknown layer name leaves the layer at "Default", but the order of 7 is still applied.
  SceneObjectExtension::SetSortingLayerAndOrderInLayer(toy, "No such layer", 7, true);
  EXPECT_EQ(own.GetColor(), kBlack.WithAlpha(0.5f));
  EXPECT_EQ(shown.GetColor(), kWhite.WithAlpha(0.5f));
  EXPECT_EQ(hidden.GetColor(), kWhite);
  EXPECT_EQ(shown.Order(), 7);
  EXPECT_EQ(shown.SortingLayer(), "Default");
}

TEST_F(Extensions, PlacesAndTimesByTheScreen) {
  SceneObjectExtension::SetToWorldPosition(toy, 1, 1);
  // The offset counts from the lower left corner: -8.64 + 1 and -5.4 + 1.
  EXPECT_THAT(toy.Position(), IsNear(Vec2(-7.64f, -4.4f)));
  // A distance of 8.64, half the screen's width, takes one second. Very short and very long ways
  // are held at 0.3 and 1.8 seconds.
  for (const auto& [distance, seconds] : {std::pair(0.1, 0.3), {8.64, 1}, {100, 1.8}}) {
    EXPECT_NEAR(AnimationDuration::GetDefault(Vec2(), Vec2(0, distance)), seconds, 1e-4);
  }
}

TEST_F(Extensions, AnObjectTakesTheWholePoseOfAnother) {
  // The target's place in the world is (5, 0) + (1, 2) = (6, 2), which the toy must reach although
  // it has no such parent.
  SceneObject& target = scene.AddObject("shelf", {5, 0}).AddChild("target", {1, 2});
  target.SetScale({2, 9});
  target.SetRotation(40);
  const TweenHandle move = TweenExtension::DoTransform2D(
      toy, target, 0.5f, /*localMove=*/false, /*localRotation=*/true, Ease::Linear, /*delay=*/1);
  Advance(0.9s);
  EXPECT_EQ(toy.Position(), Vec2());
  AdvanceUntil([&] { return !move.IsPlaying(); });
  EXPECT_THAT(toy.Position(), IsNear(Vec2(6, 2)));
  // The target's x scale is used for both axes, so its 9 is not taken over.
  EXPECT_THAT(toy.Scale(), IsNear(Vec2(2, 2)));
  EXPECT_NEAR(toy.Rotation(), 40, 0.01);
}

TEST_F(Extensions, WhatIsMissingIsNoFault) {
  auto& skeleton = toy.Add<Skeleton>("cast/friends");
  SkeletonAnimationExtension::AnimateSkeleton(skeleton, {"tap", "wave", "idle"}, 1, true);
  // No time has passed, yet the last name in the list already holds the track.
  EXPECT_EQ(skeleton.CurrentName(1), "idle");
  EXPECT_TRUE(skeleton.Current(1)->loop);
  // The unknown name adds nothing to the sum, while the repeated one counts twice.
  EXPECT_EQ(SkeletonAnimationExtension::SkeletonAnimationsTime(skeleton, {"tap", "none", "tap"}),
            2 * skeleton.Duration("tap"));

  auto& renderer = toy.Add<SpriteRenderer>();
  SpriteRendererExtension::LoadAsyncAssets(renderer, "ui/tick");
  EXPECT_GT(SpriteRendererExtension::GetWidth(renderer), 0);
  SpriteRendererExtension::LoadAsyncAssets(renderer, "ui/none");
  // A picture that cannot be found clears the one shown before, and the width without a picture is
  // 0.
  EXPECT_FALSE(renderer.GetSprite());
  EXPECT_EQ(SceneObjectExtension::GetWidth2D(toy), 0);
}

}  // namespace
}  // namespace Korrelo::Lumeta
