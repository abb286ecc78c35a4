/*
 * Runs the action helpers on a toy and checks where it stands at chosen moments. The helpers
 * return routines, so nothing moves until the host runs them, and Advance then moves the clock.
 * The host is an object of its own, which keeps the routines' runner alive when a test destroys
 * the toy. Measuring, PNG loading and the lookups of colliders and clips answer at once and need
 * no clock.
 */
#include "app/actions/actions.h"

#include "engine/animator/clip_player.h"
#include "engine/device/disk.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/build.h"
#include "tests/support/engine_test.h"

namespace Korrelo::Lumeta {
namespace {

class ActionHelpers : public EngineTest {
 protected:
  // The scene must stay declared before the toy and the host, whose initialisers use it.
  Scene& scene = Open();
  SceneObject& toy = scene.AddObject("toy");
  Component& host = scene.AddObject("host").Add<Component>();
};

TEST_F(ActionHelpers, MeasuresByTheScreensCorner) {
  // The screen's corner lies at (8.64, 5.4). A full width gives 2 * 8.64 = 17.28, while a full
  // height gives 5.4.
  EXPECT_THAT(Actions::GetScreenSizeInWorldPoint(1, 1), IsNear(Vec2(17.28f, 5.4f)));
  EXPECT_THAT(ActionsUtils::GetScreenPosInWorldPoint(0, 0.75f), IsNear(Vec2(-8.64f, 2.7f)));
  // The way from (1, 1) to (4, 5) is 5 long; dividing by 5.4 and then by the last argument, 2,
  // gives about 0.463.
  EXPECT_NEAR(Actions::GetAnimationBetweenObjects({1, 1}, {4, 5}, 2), 5 / 5.4 / 2, 1e-4);
}

TEST_F(ActionHelpers, TimedRoutinesGoEvenlyAndLandExactly) {
  auto& sprite = toy.Add<SpriteRenderer>();
  sprite.SetColor({1, 0.5f, 0, 1});
  Image& panel = AddPanel(AddCanvas(scene, "Canvas"), "Panel", kBlack, {});
  // From 350 to 30 the short way is 40 degrees through zero, so halfway the angle is 10. The long
  // way round would show 190.
  toy.SetRotation(350);
  host.Run(Actions::MoveOverSeconds(toy, {4, 0}, 2));
  host.Run(Actions::ScaleOverSeconds(toy, {3, 3}, 2));
  host.Run(Actions::RotateOverSeconds(toy, 30, 2));
  host.Run(Actions::FadeOverTime(toy, 0, 2));
  host.Run(Actions::ChangeColorOverTime(panel, kWhite, 2));
  // A duration of 0 lands within Run itself, so the position is checked before any time passes.
  host.Run(Actions::MoveOverSecondsByRectTransform(panel.Object(), {100, 50}, 0));
  EXPECT_THAT(panel.GetRect().AnchoredPosition(), IsNear(Vec2(100, 50)));

  Advance(1s);
  EXPECT_THAT(toy.Position(), IsNear(Vec2(2, 0), 0.1f));
  EXPECT_NEAR(DeltaAngle(toy.Rotation(), 10), 0, 1);
  EXPECT_THAT(sprite.GetColor(), IsNear(Color{1, 0.5f, 0, 0.5f}));
  // The total is now 2.1 s, just past the routines' 2 s, so the end values must be met exactly,
  // with no tolerance.
  Advance(1.1s);
  EXPECT_EQ(toy.Position(), Vec2(4, 0));
  EXPECT_EQ(toy.Scale(), Vec2(3, 3));
  EXPECT_EQ(panel.GetColor(), kWhite);
}

TEST_F(ActionHelpers, RoutinesEndQuietlyWithTheirTarget) {
  toy.Add<SpriteRenderer>();
  // At speed 0 the second routine can never arrive, so only the loss of its target can end it.
  const RunHandle runs[] = {host.Run(Actions::MoveOverSeconds(toy, {4, 0}, 5)),
                            host.Run(Actions::MoveOverSpeed(toy, {4, 0}, 0)),
                            host.Run(Actions::FadeOverTime(toy, 0, 5)),
                            host.Run(Actions::ActionWrong(host, toy))};
  toy.Destroy();
  Advance(1s);
  for (const RunHandle& run : runs) EXPECT_FALSE(run.IsRunning());
}

TEST_F(ActionHelpers, AMoveAlongXDrawsTheDepthToZeroOnlyIfItHasAWayToGo) {
  toy.SetPosition({2, 1});
  toy.SetDepth(5);
  // The toy already stands at x = 2, so the routine ends within Run and leaves the depth alone.
  EXPECT_FALSE(host.Run(Actions::MoveByXOverSpeed(toy, 2, 10)).IsRunning());
  EXPECT_EQ(toy.Depth(), 5);
  const RunHandle run = host.Run(Actions::MoveByXOverSpeed(toy, 3, 10));
  Advance(1s);
  EXPECT_FALSE(run.IsRunning());
  EXPECT_EQ(toy.Position(), Vec2(3, 1));
  EXPECT_EQ(toy.Depth(), 0);
}

TEST_F(ActionHelpers, TheShakeGoesBothWaysAndEndsUpright) {
  host.Run(Actions::ActionWrong(host, toy));
  // The samples fall 0.1, 0.3 and 0.5 s after the start, once on each swing.
  for (const auto& [wait, degrees] : {std::pair(0.1s, 15), {0.2s, -15}, {0.2s, 15}}) {
    Advance(wait);
    EXPECT_NEAR(DeltaAngle(0, toy.Rotation()), degrees, 6);
  }
  Advance(0.2s);
  EXPECT_EQ(toy.Rotation(), 0);
}

TEST_F(ActionHelpers, LoadPngGivesNothingForWhatIsMissingOrBroken) {
  const std::string folder = Disk().PersistentFolder();
  Disk().CreateFolder(folder);
  Disk().Write(folder + "/c.d.png", Texture::Solid({3, 2}, kBlack).EncodePng());
  Disk().Write(folder + "/broken.png", "<html>Not found</html>");

  const Texture texture = ActionsUtils::LoadPNG(folder + "/c.d.png");
  ASSERT_TRUE(texture);
  // The name is cut at the first dot, so "c.d.png" gives "c".
  EXPECT_EQ(texture.Name(), "c");
  EXPECT_EQ(texture.Size(), IVec2(3, 2));
  // The empty name makes the path the folder itself.
  for (const char* name : {"/broken.png", "/missing.png", ""}) {
    EXPECT_FALSE(ActionsUtils::LoadPNG(folder + name)) << name;
  }
}

TEST_F(ActionHelpers, LooksUpCollidersAndClips) {
  SceneObject& basket = scene.AddObject("basket");
  EXPECT_TRUE(Actions::IsObjectInCollider(toy, host.Object()));
  basket.Add<BoxCollider>(Vec2(1, 1));
  EXPECT_TRUE(Actions::IsObjectInCollider(toy, basket));
  EXPECT_FALSE(Actions::IsObjectInCollider(toy, host.Object()));

  auto& player = toy.Add<ClipPlayer>();
  // Of two clips with one name the later gives the time. Case counts, and an unknown name gives 0.
  player.clips = {{"Pop", 1}, {"Pop", 2}};
  EXPECT_EQ(Actions::AnimationTime(player, "Pop"), 2);
  EXPECT_EQ(Actions::AnimationTime(player, "pop"), 0);
}

}  // namespace
}  // namespace Korrelo::Lumeta
