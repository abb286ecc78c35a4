/*
 * Moves scenes through time and checks which callbacks components hear, in which order, and what
 * becomes of their tasks, tweens and references when objects or scenes go away. Most of the
 * evidence is one diary shared by the namespace: it is compared as a whole, so order counts as
 * much as content, and emptied between phases. Open replaces the scene, Step and Advance let time
 * pass, and ExpectFaults states how many failures the engine should have recorded.
 */
#include <cmath>
#include <stdexcept>

#include "engine/async/waits.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "tests/support/engine_test.h"

namespace Korrelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

Diary diary;

// Empties the diary as it reads it, so the next expectation sees just what was written since.
Diary TakeDiary() { return std::exchange(diary, {}); }

class Diarist : public Component {
 public:
  Ref<Diarist> companion;

 private:
  void Write(const std::string& what) const { diary.push_back(Object().Name() + " " + what); }
  // The wording shows whether the reference already holds, which tells wiring before creation from
  // wiring after it.
  void OnCreate() override { Write(companion ? "created, wired" : "created"); }
  void OnEnable() override { Write("enabled"); }
  void OnStart() override { Write("started"); }
  void OnDisable() override { Write("disabled"); }
  void OnDestroy() override { Write(companion ? "destroyed, in company" : "destroyed"); }
};

using SceneTest = EngineTest;

TEST_F(SceneTest, IsWiredWholeThenCreatedThenStartedAndEndsWhileStillWhole) {
  Open([](Scene& scene) {
    auto& first = scene.AddObject("a").Add<Diarist>();
    auto& second = scene.AddObject("b").Add<Diarist>();
    first.companion = second;
    second.companion = first;
    SceneObject& sleeper = scene.AddObject("never");
    sleeper.Add<Diarist>();
    // Switched off while the scene is still being built, so it never hears of its creation, nor in
    // the end of its destruction.
    sleeper.SetActive(false);
  });
  // Creation and enabling go object by object, but the starts wait until both objects are enabled.
  EXPECT_THAT(TakeDiary(), ElementsAre("a created, wired", "a enabled", "b created, wired",
                                       "b enabled", "a started", "b started"));
  Open();
  // b still has its companion although a was told of its destruction first: references hold until
  // the callbacks are through.
  EXPECT_THAT(TakeDiary(), ElementsAre("a disabled", "a destroyed, in company", "b disabled",
                                       "b destroyed, in company"));
}

TEST_F(SceneTest, AComponentWaitsUntilAllAboveItIsActive) {
  SceneObject& parent = Open().AddObject("parent");
  parent.SetActive(false);
  Instantiate({"child", [](SceneObject& object) { object.Add<Diarist>(); }}, parent);
  Step();
  EXPECT_THAT(TakeDiary(), IsEmpty());
  EXPECT_EQ(FindFirst<Diarist>(), nullptr);

  parent.SetActive(true);
  // Both entries come from within SetActive itself; the start waits for the next Step.
  EXPECT_THAT(TakeDiary(), ElementsAre("child created", "child enabled"));
  Step();
  // Going off and on again repeats the enabling but not the start.
  parent.SetActive(false);
  parent.SetActive(true);
  Step();
  EXPECT_THAT(TakeDiary(), ElementsAre("child started", "child disabled", "child enabled"));
}

Task<> KeepWhileRunning(Ref<SceneObject> kept) {
  // Destroys the object when the coroutine's frame goes, whether the wait has ended or the task
  // was dropped halfway.
  const std::unique_ptr<SceneObject, void (*)(SceneObject*)> guard(
      kept.Get(), [](SceneObject* object) { object->Destroy(); });
  co_await Seconds(100);
}

TEST_F(SceneTest, WhatADroppedTaskDestroysHearsOfItsEndToo) {
  Scene& scene = Open();
  SceneObject& kept = scene.AddObject("kept");
  kept.Add<Diarist>();
  SceneObject& keeper = scene.AddObject("keeper");
  keeper.Run(KeepWhileRunning(kept));
  Step();
  TakeDiary();
  keeper.Destroy();
  // The keeper's end drops its task, whose guard then asks for another destruction; this one Step
  // must see both through.
  Step();
  EXPECT_THAT(TakeDiary(), ElementsAre("kept disabled", "kept destroyed"));
}

TEST_F(SceneTest, ARefDiesAtTheFramesPointOfDestructionAndThenThrows) {
  SceneObject& parent = Open().AddObject("parent");
  const Ref child = parent.AddChild("child").Add<Diarist>();
  parent.Destroy();
  // Destroy only asks. The child goes with its parent during the next Step, and until then the
  // reference holds.
  EXPECT_TRUE(child);
  Step();
  EXPECT_FALSE(child);
  EXPECT_THROW(child->Object(), std::logic_error);
}

TEST_F(SceneTest, AFailingCallbackIsAFaultThatEndsThatCallbackAlone) {
  struct Clumsy : Component {
    void OnUpdate() override { Ref<SceneObject>()->Destroy(); }
  };
  struct Counter : Component {
    void OnUpdate() override { ++updates; }
    int updates = 0;
  };
  SceneObject& object = Open().AddObject("object");
  object.Add<Clumsy>();
  // Added to the same object after Clumsy, so it would miss its updates if a failure ended the
  // whole round.
  const auto& counter = object.Add<Counter>();
  Step(2);
  EXPECT_EQ(counter.updates, 2);
  EXPECT_TRUE(Logged("Clumsy on \"object\" failed"));
  // Two steps make two faults: a component that has failed is still called in the next frame.
  ExpectFaults(2);
}

TEST_F(SceneTest, UnloadingInMidWaitAndMidTweenRunsNoCallback) {
  struct Busy : Component {
    Task<> Wait() {
      co_await Seconds(0.5f);
      diary.push_back("waited");
    }
  };
  Event<> bell;
  auto& busy = Open().AddObject("busy").Add<Busy>();
  busy.Run(busy.Wait());
  busy.Run(Tween::Move(busy.Object(), {1, 1}, 0.5f).OnComplete([] { diary.push_back("moved"); }));
  bell.Subscribe(busy, [] { diary.push_back("heard"); });
  // Leaves 0.3 seconds of the wait and the tween, so both would end within the second that follows
  // the load if they were still alive.
  Advance(200ms);

  Open();
  Advance(1s);
  bell.Raise();
  EXPECT_THAT(diary, IsEmpty());
}

TEST_F(SceneTest, KeptObjectsOutliveLoadsAndAdditiveScenesComeAndGoAlone) {
  Scenes::Register("Extra", [](Scene& scene) { scene.AddObject("extra"); });
  Open().AddObject("kept").KeepAcrossScenes();
  Open([](Scene& scene) { scene.AddObject("main"); }, "Main");

  const SceneOperation load = Scenes::LoadAdditive("Extra");
  EXPECT_FALSE(load.IsDone());
  Step();
  EXPECT_TRUE(load.IsDone() && IsActive("extra"));
  EXPECT_EQ(SceneName(), "Main");

  Scenes::Unload("Extra");
  // An unknown name costs a fault and leaves the loaded objects alone, and the unload asked for
  // just before still happens.
  Scenes::Load("Unheard of");
  Step();
  EXPECT_FALSE(IsActive("extra"));
  EXPECT_TRUE(IsActive("main") && IsActive("kept"));
  ExpectFaults(1);
}

TEST_F(SceneTest, OfTwoLoadsAskedInOneFrameOnlyTheFirstIsMadeAndBothEnd) {
  int secondBuilt = 0;
  Scenes::Register("First", [](Scene& scene) { scene.AddObject("first"); });
  Scenes::Register("Second", [&](Scene&) { ++secondBuilt; });
  Open();

  const SceneOperation first = Scenes::Load("First");
  const SceneOperation second = Scenes::Load("Second");
  Step();
  EXPECT_EQ(SceneName(), "First");
  EXPECT_EQ(secondBuilt, 0);
  // The load that was passed over ends too, so nobody waiting for it is held up.
  EXPECT_TRUE(first.IsDone() && second.IsDone());

  // A scene that asks for nothing known stands in nobody's way.
  ExpectFaults(1);
  Scenes::Load("Unheard of");
  Scenes::Load("Second");
  Step();
  EXPECT_EQ(secondBuilt, 1);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndSurvivesAScaleOfNothing) {
  Scene& scene = Open();
  SceneObject& child = scene.AddObject("child", {3, 1});
  child.SetRotation(20);
  SceneObject& mirror = scene.AddObject("mirror", {1, -2});
  mirror.SetRotation(90);
  mirror.SetScale({-2, 2});

  // A mirroring parent turns its child's own rotation the other way round. For example, a local
  // rotation of 70 gives 90 - 70 = 20, and a local scale of {-0.5, 0.5} gives {1, 1}.
  child.SetParent(mirror);
  EXPECT_THAT(child.Position(), IsNear(Vec2(3, 1)));
  EXPECT_THAT(child.WorldScale(), IsNear(Vec2(1, 1)));
  EXPECT_NEAR(child.Rotation(), 20, 0.01f);

  for (const Vec2& scale : {Vec2(0, 0), Vec2(0, 1)}) {
    SceneObject& flat = scene.AddObject("flat");
    flat.SetScale(scale);
    child.SetParent(flat);
    // No local value can make up for a scale of zero, and dividing by it would give infinities or
    // NaN. With the scale back at 1, such a value would show in the sum of lengths.
    flat.SetScale(1);
    EXPECT_TRUE(std::isfinite(Length(child.Position()) + Length(child.Scale())));
  }
}

}  // namespace
}  // namespace Korrelo
