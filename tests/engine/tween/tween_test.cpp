/*
 * Checks how tweens behave over simulated time: the values they pass through, and when and in what
 * order their callbacks run. The fixture opens a scene with one ball. A test starts a tween, moves
 * the clock with Step or Advance, then reads the ball's x or the notes its callbacks left.
 */
#include "engine/tween/tween.h"

#include "tests/support/engine_test.h"

namespace Korrelo {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  Tween Slide(float x, float seconds) { return Tween::MoveX(ball, x, seconds).Eased(Ease::Linear); }
  auto Note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }
  float X() const { return ball.Position().x; }

  // Declared before ball, whose initializer needs the open scene.
  Scene& scene = Open();
  SceneObject& ball = scene.AddObject("ball");
  std::vector<std::string> notes;
};

TEST(Eases, RunFromZeroToOneWithoutALeap) {
  // InOutBounce is taken as the last ease; one declared after it would not be walked.
  for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
    const auto ease = static_cast<Ease>(index);
    for (int step = 0; step < 1000; ++step) {
      ASSERT_NEAR(Evaluate(ease, step / 1000.0f), Evaluate(ease, (step + 1) / 1000.0f), 0.05f)
          << index;
    }
  }
  EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 0.001f);
  EXPECT_NEAR(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f, 0.001f);
}

TEST_F(TweenTest, ReadsItsStartWhenItBeginsAndEasesOutQuad) {
  // The start is read after the delay, so it is 2 and not 0. At 1 s the move is half done,
  // out-quad gives 0.75, and 2 + 8 * 0.75 = 8.
  ball.Run(Tween::MoveX(ball, 10, 1).Delayed(0.5f));
  ball.SetPosition({2, 0});
  ball.SetActive(false);
  Advance(1s);
  EXPECT_NEAR(X(), 8, 0.01f);
  Advance(500ms);
  EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, NeverCompletesInsideTheCallThatStartsIt) {
  ball.Run(Slide(3, 0).OnComplete(Note("done")));
  EXPECT_TRUE(notes.empty());
  Step();
  EXPECT_THAT(notes, ElementsAre("done"));
  EXPECT_EQ(X(), 3);
}

TEST_F(TweenTest, LoopsRestartTurnBackOrGoOn) {
  // At 1.25 s the second pass is a quarter done: Restart is at 0.5, Yoyo at 2 - 0.5 and
  // Incremental at 2 + 0.5.
  const std::tuple<Loop, float, float> cases[] = {
      {Loop::Restart, 0.5f, 2}, {Loop::Yoyo, 1.5f, 0}, {Loop::Incremental, 2.5f, 4}};
  for (const auto& [loop, inSecondPass, atEnd] : cases) {
    ball.SetPosition({0, 0});
    ball.Run(Slide(2, 1).Relative().Looped(2, loop));
    Advance(1250ms);
    EXPECT_NEAR(X(), inSecondPass, 0.01f);
    // Passes the end at 2 s, so no tween runs on into the next case.
    Advance(1s);
    EXPECT_NEAR(X(), atEnd, 0.01f);
  }
}

TEST_F(TweenTest, ASequenceRunsEveryStepInOrderInEveryPassHoweverShortTheSteps) {
  ball.Run(Sequence()
               .AppendCallback(Note("first"))
               .Append(Slide(1, 0.001f).OnComplete(Note("slid")))
               .Join(Tween::Scale(ball, 2, 0.002f))
               .AppendCallback(Note("last"))
               .Looped(2)
               .OnComplete(Note("done")));
  // Both passes, 0.002 s each, must fit into this one step.
  Step();
  EXPECT_THAT(notes, ElementsAre("first", "slid", "last", "first", "slid", "last", "done"));
  EXPECT_EQ(ball.Scale(), Vec2(2));
}

TEST_F(TweenTest, IsKilledByItsTargetWithOrWithoutFinishing) {
  // Run by the scene, so KillTweens has to find it by its target, even while the interval still
  // runs.
  scene.Run(Sequence().AppendInterval(1).Append(Slide(4, 1)).OnComplete(Note("killed")));
  KillTweens(ball);
  scene.Run(Slide(6, 1).OnComplete(Note("finished")));
  KillTweens(ball, Finish::Yes);
  EXPECT_EQ(X(), 6);

  scene.Run(Sequence().Append(Slide(0, 1)).OnComplete(Note("target gone")));
  ball.Destroy();
  Advance(3s);
  EXPECT_THAT(notes, ElementsAre("finished"));
}

TEST_F(TweenTest, ACallbackThatKillsItsSequenceStopsTheRest) {
  ball.Run(Sequence()
               .AppendCallback([this] { KillTweens(ball); })
               .Append(Slide(5, 0))
               .AppendCallback(Note("late")));
  Step(2);
  EXPECT_EQ(X(), 0);
  EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, AnAwaitedTweenStopsWithItsRoutine) {
  struct Roller : Component {
    Routine Roll() {
      co_await Tween::MoveX(Object(), 1, 0.5f).Eased(Ease::Linear);
      co_await Tween::MoveX(Object(), 3, 1).Eased(Ease::Linear);
    }
  };
  auto& roller = ball.Add<Roller>();
  const RunHandle rolling = roller.Run(roller.Roll());
  // Half a second to reach 1, then half a second at 2 units a second: x is 2 when the routine
  // stops.
  Advance(1s);
  rolling.Stop();
  Advance(1s);
  EXPECT_NEAR(X(), 2, 0.05f);
}

TEST_F(TweenTest, JumpsArcAndTurnsTakeTheShortWayUnlessRelative) {
  SceneObject& wheel = scene.AddObject("wheel");
  ball.SetRotation(350);
  ball.Run(Tween::Jump(ball, {4, 0}, 2, 1, 1).Eased(Ease::Linear));
  // From 350 to 10 is 20 degrees through zero, so halfway is 0. The relative turn of 360 keeps its
  // full length.
  ball.Run(Tween::Rotate(ball, 10, 1).Eased(Ease::Linear));
  wheel.Run(Tween::Rotate(wheel, 360, 1).Relative().Eased(Ease::Linear));
  Advance(500ms);
  EXPECT_THAT(ball.Position(), IsNear(Vec2(2, 2)));
  EXPECT_NEAR(DeltaAngle(0, ball.Rotation()), 0, 0.1f);
  EXPECT_NEAR(wheel.Rotation(), 180, 0.1f);
}

TEST_F(TweenTest, AJumpThatNamesNoEaseSlowsDownAsItLands) {
  // The arc's height at 0.75 is 4 * 2 * 0.75 * 0.25 = 1.5.
  ball.Run(Tween::Jump(ball, {4, 0}, 2, 1, 1));
  Advance(500ms);
  // Three quarters of the way, by out-quad, and on the way down.
  EXPECT_THAT(ball.Position(), IsNear(Vec2(3, 1.5f)));
}

}  // namespace
}  // namespace Korrelo
