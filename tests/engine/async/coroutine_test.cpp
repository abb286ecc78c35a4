/*
 * Checks how coroutines start, wait, stop, fail and hand back results when frames are stepped by
 * hand. Actor supplies small coroutines that count, answer or fail, and its Watch wraps a task and
 * notes the ending as text, so a test can compare a whole series of endings in order. Work sent to
 * another thread is checked in the same way.
 */
#include <stdexcept>
#include <thread>

#include "engine/async/completion.h"
#include "engine/async/worker.h"
#include "engine/core/time.h"
#include "tests/support/engine_test.h"

namespace Korrelo {
namespace {

using testing::ElementsAre;

class Actor : public Component {
 public:
  // The same endless body serves as a Routine or as a Task, so the two kinds can be compared. It
  // counts before it waits, so the count is 1 as soon as it starts.
  template <class Kind>
  Kind Count(float interval) {
    while (true) {
      ++count;
      co_await Seconds(interval);
    }
  }

  // The count rises only once the wait is over, so a cancelled or stopped call leaves it as it
  // was.
  Task<int> Answer(float after, CancelToken token = {}) {
    co_await Seconds(after, token);
    ++count;
    co_return 42;
  }

  Task<> Fail(float after) {
    co_await Seconds(after);
    throw std::runtime_error("dropped it");
  }

  // Notes how the task ended.
  template <class T>
  Task<> Watch(Task<T> task) {
    try {
      // A task without a result has nothing to turn into text, so it is noted as done.
      if constexpr (std::is_void_v<T>) {
        co_await task;
        outcomes.push_back("done");
      } else {
        outcomes.push_back(std::to_string(co_await task));
      }
    } catch (const Cancelled&) {
      outcomes.push_back("cancelled");
    } catch (const std::exception& error) {
      outcomes.push_back(error.what());
    }
  }

  int count = 0;
  std::vector<std::string> outcomes;
};

class CoroutineTest : public EngineTest {
 protected:
  Actor& NewActor() { return _scene.AddObject("actor").Add<Actor>(); }

 private:
  Scene& _scene = Open();
};

TEST_F(CoroutineTest, TheFirstStepRunsAtOnceAndAWaitOfNothingLastsAFrame) {
  Actor& quick = NewActor();
  Actor& slow = NewActor();
  quick.Run(quick.Count<Routine>(0));
  slow.Run(slow.Count<Routine>(1));
  EXPECT_EQ(quick.count, 1);
  // A wait of 0 lasts one frame, giving 1 + 59 = 60. A second is 60 frames, so the slow actor
  // counts again at the next step.
  Step(59);
  EXPECT_EQ(quick.count, 60);
  EXPECT_EQ(slow.count, 1);
  Step();
  EXPECT_EQ(slow.count, 2);
}

TEST_F(CoroutineTest, DeactivatingStopsRoutinesButNotTasksAndDisablingStopsNeither) {
  Actor& routine = NewActor();
  Actor& task = NewActor();
  routine.Run(routine.Count<Routine>(0));
  task.Run(task.Count<Task<>>(0));
  routine.SetEnabled(false);
  Step();
  routine.Object().SetActive(false);
  task.Object().SetActive(false);
  // On an inactive object a routine does not take even its first step.
  routine.Run(routine.Count<Routine>(0));
  Step();
  routine.Object().SetActive(true);
  Step();
  // The routine counts at its start and in the step while merely disabled, and activating its
  // object again does not revive it. The task counts at its start and in all three steps, 1 + 3 =
  // 4.
  EXPECT_EQ(routine.count, 2);
  EXPECT_EQ(task.count, 4);
}

TEST_F(CoroutineTest, OnlyRealSecondsPassWhileTimeStandsStill) {
  struct Sleeper : Component {
    Task<> Sleep() { co_await RealSeconds(0.5f); }
  };
  Actor& actor = NewActor();
  auto& sleeper = actor.Object().Add<Sleeper>();
  // With a scale of 0, a wait in Seconds makes no progress, while RealSeconds still runs out.
  Time::SetScale(0);
  const RunHandle scaled = actor.Run(actor.Answer(0.5f));
  const RunHandle real = sleeper.Run(sleeper.Sleep());
  Advance(1s);
  EXPECT_TRUE(scaled.IsRunning());
  EXPECT_FALSE(real.IsRunning());
}

TEST_F(CoroutineTest, ResultsErrorsAndCancellationsReachTheCaller) {
  Actor& actor = NewActor();
  Actor& doomed = NewActor();
  CancelSource cancel;
  const Completion<int> promised;
  actor.Run(actor.Watch(actor.Answer(0.1f)));
  actor.Run(actor.Watch(actor.Fail(0.2f)));
  actor.Run(actor.Watch(actor.Answer(5, cancel.Token())));
  actor.Run(actor.Watch(doomed.Answer(1)));
  actor.Run(actor.Watch(promised.Result()));

  Advance(300ms);
  cancel.Cancel();
  // Its coroutine runs on another owner, and must not touch it again.
  doomed.Object().Destroy();
  Advance(1s);
  // The first outcome settles the promise, so Set succeeds and the later Cancel is refused.
  EXPECT_TRUE(promised.Set(7));
  EXPECT_FALSE(promised.Cancel());
  Step();
  EXPECT_THAT(actor.outcomes, ElementsAre("42", "dropped it", "cancelled", "cancelled", "7"));
}

TEST_F(CoroutineTest, WhenAllWaitsForTheSlowestAndThenThrowsTheFirstFailure) {
  Actor& actor = NewActor();
  actor.Run(actor.Watch(WhenAll(actor.Fail(0.1f), actor.Watch(actor.Answer(1)))));
  Advance(1100ms);
  // The failure comes at 0.1 seconds but is held back until the answer arrives at 1 second, so
  // "42" is noted first.
  EXPECT_THAT(actor.outcomes, ElementsAre("42", "dropped it"));

  // Stopping the whole also stops its parts: the count stays at the 1 from before, and the failure
  // never happens.
  actor.Run(WhenAll(actor.Watch(actor.Answer(0.1f)), actor.Fail(0.1f))).Stop();
  Advance(1s);
  EXPECT_EQ(actor.count, 1);
}

TEST_F(CoroutineTest, AnUncaughtErrorIsAFaultButACancellationIsNot) {
  Actor& actor = NewActor();
  CancelSource cancel;
  // Run directly instead of through Watch, so nothing catches the error and it becomes the one
  // expected fault.
  actor.Run(actor.Fail(0));
  actor.Run(actor.Answer(1, cancel.Token()));
  cancel.Cancel();
  Step();
  ExpectFaults(1);
}

TEST_F(CoroutineTest, AJobRunsOnAnotherThreadAndItsOutcomeComesBack) {
  Actor& actor = NewActor();
  const auto main = std::this_thread::get_id();
  actor.Run(actor.Watch(OnWorker([main] { return std::this_thread::get_id() == main ? 0 : 1; })));
  actor.Run(actor.Watch(OnWorker([] { throw std::runtime_error("no room"); })));
  Step(2);
  EXPECT_THAT(actor.outcomes, ElementsAre("1", "no room"));
}

}  // namespace
}  // namespace Korrelo
