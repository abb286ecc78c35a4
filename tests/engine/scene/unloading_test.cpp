/*
 * Checks that a scene change ends the waits, worker jobs, tweens and sequences of the objects that
 * go with it, while those of a kept object run to their end.
 */
#include "engine/async/worker.h"
#include "engine/tween/tween.h"
#include "tests/support/engine_test.h"

namespace Korrelo {
namespace {

// Has every kind of later work under way as soon as it starts.
class Busy : public Component {
 public:
  explicit Busy(int& finished) : _finished(finished) {}

 private:
  void OnStart() override {
    Run(Wait());
    Run(Work());
    Run(Tween::Move(Object(), {1, 1}, 1).OnComplete([this] { ++_finished; }));
    Run(Sequence().AppendInterval(1).AppendCallback([this] { ++_finished; }));
  }

  Routine Wait() {
    co_await Seconds(1);
    ++_finished;
  }

  Task<> Work() {
    for (int job = 0; job < 60; ++job) co_await OnWorker([] {});
    ++_finished;
  }

  // Belongs to the test, so it can still be read once the component is gone.
  int& _finished;
};

using Unloading = EngineTest;

TEST_F(Unloading, ASceneLeftInMidWaitOrTweenRunsNoCallback) {
  int left = 0;
  int kept = 0;
  Open([&](Scene& scene) {
    scene.AddObject("left").Add<Busy>(left);
    scene.AddObject("kept").Add<Busy>(kept);
  });
  ObjectNamed("kept").KeepAcrossScenes();
  Advance(500ms);
  Open();
  Advance(3s);

  EXPECT_EQ(left, 0);
  // One each from the wait, the work, the tween and the sequence.
  EXPECT_EQ(kept, 4);
}

}  // namespace
}  // namespace Korrelo
