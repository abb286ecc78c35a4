/*
 * Checks small components that answer a touch or the passing of time: squeezing, pulsing, playing
 * an action, calling back later, turning grey and showing debug labels. Each test builds a scene
 * with just the parts its component needs, then moves the clock between samples. Scenes opened
 * through a function can be built again, which the restart test counts.
 */
#include "app/feedback/debug_components.h"
#include "app/feedback/decolorer.h"
#include "app/feedback/down_up_scaler.h"
#include "app/feedback/playable_skeleton.h"
#include "app/feedback/pulse.h"
#include "app/feedback/relays.h"
#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"

namespace Korrelo::Lumeta {
namespace {

using Feedback = EngineTest;

float ScaleOf(std::string_view name) { return ObjectNamed(name).Scale().x; }

TEST_F(Feedback, OnlyAnInteractableButtonIsSqueezed) {
  Scene& scene = Open(AddStandardEventSystem);
  Button& button = AddButton(AddCanvas(scene, "canvas"), "play", "ui/play");
  button.Object().SetScale(2);
  button.Object().Add<DownUpScaler>();

  // The first round squeezes the button from 2 to 1.9. It then stops being interactable, so the
  // second round must leave it at 2.
  for (const float pressed : {1.9f, 2.0f}) {
    Press("play");
    Advance(200ms);
    EXPECT_FLOAT_EQ(ScaleOf("play"), pressed);
    Release();
    Advance(200ms);
    EXPECT_FLOAT_EQ(ScaleOf("play"), 2);
    button.interactable = false;
  }
}

TEST_F(Feedback, APulseComesInPairsAndGoesOnWhereItWasDisabled) {
  auto& pulse = Open().AddObject("star").Add<Pulse>();
  // The samples fall at 4.9, 5.5, 6.5, 7.5, 11.5 and 12.6 s: at rest, two peaks, at rest twice,
  // then the first peak of the next pair.
  constexpr std::pair<Duration, float> kCourse[] = {{4900ms, 1}, {600ms, 1.1f}, {1s, 1.1f},
                                                    {1s, 1},     {4s, 1},       {1100ms, 1.1f}};
  for (const auto& [wait, scale] : kCourse) {
    Advance(wait);
    EXPECT_NEAR(ScaleOf("star"), scale, 0.02);
  }

  pulse.SetEnabled(false);
  Advance(10s);
  // Ten seconds disabled do not move the scale. Once enabled it returns to exactly 1 instead of
  // waiting for a new pair.
  EXPECT_NEAR(ScaleOf("star"), 1.1, 0.02);
  pulse.SetEnabled(true);
  Advance(1100ms);
  EXPECT_FLOAT_EQ(ScaleOf("star"), 1);
}

TEST_F(Feedback, ASkeletonIgnoresTapsUntilItsActionHasEnded) {
  int clicks = 0;
  Open([&](Scene& scene) {
    AddStandardEventSystem(scene);
    // The fox is no part of a canvas, so taps reach it through the camera's raycaster and its
    // collider.
    scene.AddObject("camera").Add<Camera>().Object().Add<ColliderRaycaster>();
    SceneObject& fox = scene.AddObject("fox");
    fox.Add<Skeleton>("cast/friends");
    fox.Add<PlayableSkeleton>()._actionKey = "wave";
    fox.Add<ClickCollider>()._clickHandler.Subscribe(scene, [&] { ++clicks; });
  });
  const Skeleton& fox = The<Skeleton>();
  const Duration action(fox.Duration("wave"));

  for (int round = 0; round < 2; ++round) {
    Tap("fox");
    Advance(action / 2);
    EXPECT_EQ(fox.CurrentName(), "wave");
    // This tap comes halfway through the action. If it restarted the action, "wave" would still be
    // playing at the next check.
    Tap("fox");
    Advance(action / 2 + 50ms);
    EXPECT_EQ(fox.CurrentName(), "idle");
  }
  // The ignored taps count as clicks as well: two rounds of two taps.
  EXPECT_EQ(clicks, 4);
}

TEST_F(Feedback, ResettingAPostponedActionCallsOffOnlyTheLatest) {
  int raised = 0;
  auto& action = Open().AddObject("timer").Add<PostponedAction>();
  action._actionResponse.Subscribe(action, [&] { ++raised; });
  action.InvokeAction();
  action.InvokeAction();
  // Two calls are waiting and the reset removes one, so the response comes once, between 0.9 and
  // 1.9 s.
  action.ResetActionDelay();

  Advance(900ms);
  EXPECT_EQ(raised, 0);
  Advance(1s);
  EXPECT_EQ(raised, 1);
}

TEST_F(Feedback, ADecolorerGivesBothPicturesTheSpritesLookBack) {
  SceneObject& object = Open().AddObject("both");
  const auto& image = object.Add<Image>();
  object.Add<SpriteRenderer>().SetLook(Look::Outline);
  const auto& decolorer = object.Add<Decolorer>();

  decolorer.Decolor(false);
  EXPECT_EQ(The<SpriteRenderer>().GetLook(), Look::Grey);
  decolorer.Color();
  // The image never had an outline of its own; it takes over the look that the sprite had before.
  EXPECT_EQ(image.GetLook(), Look::Outline);
}

TEST_F(Feedback, TheDebugLabelsTellTheTruthAndADoubleTapRestartsTheScene) {
  int builds = 0;
  Open([&](Scene& scene) {
    ++builds;
    Canvas& canvas = AddCanvas(scene, "canvas");
    AddText(canvas, "build", "").Object().Add<AppBuild>();
    AddText(canvas, "fps", "").Object().Add<FPSMeter>();
    scene.AddObject("debug").Add<DebugBehavior>();
  });
  Advance(3s);
  EXPECT_THAT(Seen("build").text, testing::MatchesRegex(R"(ver [0-9.]+ \([0-9]+\))"));
  EXPECT_THAT(Seen("fps").text, testing::AnyOf("fps: 60", "fps: 61"));
  // The debug object has switched itself off.
  EXPECT_FALSE(IsActive("debug"));

  // The second call comes 400 ms after the first, too late to make a pair. The third, below,
  // follows after 200 ms and restarts the scene.
  for (const Duration wait : {400ms, 200ms}) {
    The<FPSMeter>().Restart();
    Advance(wait);
  }
  EXPECT_EQ(builds, 1);
  The<FPSMeter>().Restart();
  Step();
  EXPECT_EQ(builds, 2);
}

}  // namespace
}  // namespace Korrelo::Lumeta
