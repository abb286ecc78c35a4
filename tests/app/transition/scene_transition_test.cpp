/*
 * Plays whole scene changes against the overlay and checks what covers the screen, what is blocked
 * and which scene is there at given moments. The fixture opens "First" with an object called
 * caller. A test then starts a change, either as a routine run on the caller or on the overlay
 * itself, or by the plain tween call. After that it lets time pass and reads the state. Callbacks
 * and tasks write into one shared story, whose order shows on which side of the load each of them
 * ran.
 */
#include "app/transition/scene_transition.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/input/event_system.h"
#include "engine/ui/build.h"
#include "tests/support/engine_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::ElementsAre;

class Transition : public EngineTest {
 protected:
  // "Next" and "First" get an event system because IsBlocked asks the current one. "Extra" has
  // none, so the test that ends in it alone checks only its name and the story.
  Transition() {
    Scenes::Register("Next", AddStandardEventSystem);
    Scenes::Register("Extra", [](Scene& scene) { scene.AddObject("extra"); });
    caller = Open(AddStandardEventSystem, "First").AddObject("caller");
  }

  static SceneTransition& Overlay() { return SceneTransition::_instance(); }
  static Color Veil() { return Overlay().imageForTransition()->GetColor(); }
  // The scenes registered here put nothing at this point, so a hit is taken to be the overlay.
  static bool IsBlocked() { return !EventSystem::Current()->RaycastAll({5, 5}).empty(); }

  // The scene's name is read after the second has passed, not when the task is made, so the entry
  // tells where the task really ran.
  Task<> Note(std::string what) {
    co_await Seconds(1);
    story.push_back(what + " in " + SceneName());
  }

  Ref<SceneObject> caller;
  std::vector<std::string> story;
};

// Asks for a change of its own as soon as it starts.
class Asker : public Component {
 protected:
  void OnStart() override {
    Run(SceneTransition::_instance().LoadSceneAsyncWithTransition("Extra", 1));
  }
};

// Waiting a frame first makes the error come out of a resumed task and not out of the call that
// starts it.
Task<> Fail() {
  co_await NextFrame();
  throw std::runtime_error("no luck");
}

TEST_F(Transition, TheRoutineFadesThroughWhiteAndOutlivesItsCaller) {
  // Subscribed in the overlay's name, because it lives on when "First" and its objects are gone.
  // The 1 is heard while "First" is still there and the 0 in "Next", so the load falls between the
  // two fades.
  Overlay().FadeEnded.Subscribe(Overlay(), [this](float alpha) {
    story.push_back(fmt::format("{} in {}", alpha, SceneName()));
  });
  caller->Run(Overlay().LoadSceneAsyncWithTransition("Next", 1));
  // No time has passed yet: taps are shut out from the very call, not from the first visible
  // frame.
  EXPECT_TRUE(IsBlocked());

  Advance(300ms);
  // The veil is full at 300 ms while "First" still stands at 450 ms, so the swap is never seen.
  EXPECT_EQ(Veil(), kWhite);
  Advance(150ms);
  EXPECT_EQ(SceneName(), "First");
  Advance(450ms);
  // At 900 ms the veil is already clear but taps are still held back; they get through by 1150 ms.
  EXPECT_EQ(Veil().a, 0);
  EXPECT_TRUE(IsBlocked());
  Advance(250ms);
  EXPECT_FALSE(IsBlocked());

  EXPECT_THAT(story, ElementsAre("1 in First", "0 in Next"));
  EXPECT_EQ(Overlay().previouSceneName, "First");
  EXPECT_THAT(SoundsPlayed(), ElementsAre("scene_transition"));
  EXPECT_EQ(FindAll<SceneTransition>().size(), 1);
}

TEST_F(Transition, TheTweenFormKeepsItsColourEvenOnFirstUse) {
  Overlay().LoadSceneWithTransition("Next", false, 1, kBlack);
  // Checked before any time passes. The veil must take on the asked colour while it is
  // transparent, or the first change would begin in another one.
  EXPECT_EQ(Veil(), kBlack.WithAlpha(0));

  AdvanceUntilScene("Next", 550ms);
  EXPECT_EQ(Veil(), kBlack);
  EXPECT_TRUE(IsBlocked());
  Advance(600ms);
  EXPECT_EQ(Veil().a, 0);
  EXPECT_FALSE(IsBlocked());
  EXPECT_EQ(Overlay().previouSceneName, "First");
}

TEST_F(Transition, AnAdditiveSceneComesAndGoes) {
  // Looks for the object at the moment of the call, so "there" proves that the load was over and
  // "gone" that the unload was.
  const auto note = [this] { story.push_back(IsActive("extra") ? "there" : "gone"); };
  caller->Run(Overlay().LoadAdditiveSceneAsyncWithTransition("Extra", 1, {}, note));
  Advance(2s);
  caller->Run(Overlay().UnloadAdditiveSceneAsyncWithTransition("Extra", 1, {}, note));
  Advance(2s);
  EXPECT_THAT(story, ElementsAre("there", "gone"));
  EXPECT_FALSE(IsBlocked());
}

TEST_F(Transition, TheHalvesLeaveTheScreenCoveredBetweenThem) {
  // Run on the overlay, as "First" goes away halfway. Three seconds are far more than the fade
  // needs, which shows that nothing lifts the cover until TransitionOut is run.
  Overlay().Run(Overlay().LoadSceneAsyncTransitionIn("Next", 1, true));
  Advance(3s);
  EXPECT_EQ(SceneName(), "Next");
  EXPECT_EQ(Veil().a, 1);
  EXPECT_TRUE(IsBlocked());

  Overlay().Run(Overlay().TransitionOut(1, [this] { story.push_back("out"); }));
  Advance(600ms);
  EXPECT_FALSE(IsBlocked());
  EXPECT_THAT(story, ElementsAre("out"));
}

TEST_F(Transition, OperationsRunOnEitherSideOfTheLoad) {
  // Added in the reverse order on purpose: the story then follows from the side of the load and
  // not from the order of adding. Both notes wait a second, hence the long Advance.
  Overlay().AddPostLoadTaskOperation(Note("after"));
  Overlay().AddPreLoadTaskOperation(Note("before"));
  Overlay().Run(Overlay().LoadSceneWithOperationsAsync("Next", {}, 1));
  Advance(4s);
  EXPECT_THAT(story, ElementsAre("before in First", "after in Next"));
  EXPECT_FALSE(IsBlocked());
}

// Two buttons pressed at once, or a second press while the screen darkens: the scene that asked for
// the second is already on its way out.
TEST_F(Transition, OnlyTheFirstOfTwoChangesIsMadeAndTheNextSceneMayAskAtOnce) {
  Scenes::loaded.Subscribe(Overlay(), [this](Scene& scene) { story.push_back(scene.Name()); });
  caller->Run(Overlay().LoadSceneAsyncWithTransition("Next", 1));
  caller->Run(Overlay().LoadSceneAsyncWithTransition("Extra", 1));
  Advance(300ms);
  // The other two forms are tried on the covered screen. With the routine asked for in the same
  // frame as the first, that makes three requests that must leave no trace, in the story or among
  // the sounds.
  Overlay().LoadSceneWithTransition("Extra", false, 1);
  Overlay().Run(Overlay().LoadSceneWithOperationsAsync("Extra", {}, 1));
  AdvanceUntilScene("Next");

  // While the overlay still fades out.
  EXPECT_TRUE(IsBlocked());
  // The claim is already free although taps are still blocked, so a scene need not wait for the
  // fade before it leads on.
  Overlay().LoadSceneWithTransition("First", false, 1, kBlack);
  Advance(3s);
  EXPECT_EQ(SceneName(), "First");
  EXPECT_FALSE(IsBlocked());
  EXPECT_THAT(story, ElementsAre("Next", "First"));
  EXPECT_THAT(SoundsPlayed(), ElementsAre("scene_transition", "scene_transition"));
  EXPECT_EQ(Overlay().previouSceneName, "Next");
}

// The change that brought a scene ends a frame or more after the scene is there. A change that the
// scene asked for meanwhile keeps its claim, and a second one from it is refused.
TEST_F(Transition, AChangeThatTheNewSceneAsksForAtOnceKeepsItsClaim) {
  Scenes::Register("Asker", [](Scene& scene) { scene.AddObject("asker").Add<Asker>(); });
  Scenes::loaded.Subscribe(Overlay(), [this](Scene& scene) { story.push_back(scene.Name()); });
  caller->Run(Overlay().LoadSceneAsyncWithTransition("Asker", 1));
  AdvanceUntilScene("Asker");
  // Gives the first change time to finish. If its ending cleared the claim without asking whose it
  // was, the flag would be down here.
  Step(3);
  EXPECT_TRUE(Overlay().IsChangingScene());

  ObjectNamed("asker").Run(Overlay().LoadSceneAsyncWithTransition("Next", 1));
  Advance(3s);
  EXPECT_THAT(story, ElementsAre("Asker", "Extra"));
  EXPECT_EQ(SceneName(), "Extra");
}

TEST_F(Transition, OneThatIsCancelledFailsOrLosesItsCallerLiftsTheOverlay) {
  // Two seconds are enough for a whole change, so one that had merely been delayed would have
  // reached "Next" by now.
  const auto expectLifted = [this] {
    Advance(2s);
    EXPECT_EQ(SceneName(), "First");
    EXPECT_EQ(Veil().a, 0);
    EXPECT_FALSE(IsBlocked());
  };

  CancelSource source;
  Overlay().Run(Overlay().LoadSceneWithOperationsAsync("Next", source.Token(), 1));
  Advance(100ms);
  source.Cancel();
  expectLifted();

  // The error is to be reported once, and the overlay still has to come off.
  ExpectFaults(1);
  Overlay().AddPreLoadTaskOperation(Fail());
  Overlay().Run(Overlay().LoadSceneWithOperationsAsync("Next", {}, 1));
  expectLifted();

  caller->Run(Overlay().LoadSceneAsyncWithTransition("Next", 1));
  Advance(100ms);
  // Destroying the caller before the load drops the change. In the first test the caller goes with
  // its scene, during the load, and the change carries on.
  caller->Destroy();
  expectLifted();

  // None of them stands in the way of the next.
  Overlay().LoadSceneWithTransition("Next", false, 1);
  AdvanceUntilScene("Next", 1s);
}

}  // namespace
}  // namespace Korrelo::Lumeta
