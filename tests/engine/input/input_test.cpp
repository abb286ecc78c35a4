/*
 * Feeds window events to Input one frame at a time and checks the touches that a game would see.
 * Frame passes the events to BeginFrame for a screen of 100 by 100 and turns the touches into
 * short text. Input keeps its state between calls, so an empty Frame shows what is still waiting
 * from earlier events. The cases cover quick taps, the edges, several fingers, lost focus and lost
 * lifts.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <string>

#include <glm/common.hpp>

namespace Korrelo {
namespace {

// These three leave the reported height at 0, which is the top of the screen.
FingerEvent Down(int finger, float x = 0) { return {FingerEvent::Kind::Down, finger, {x, 0}}; }
FingerEvent Move(int finger, float x) { return {FingerEvent::Kind::Move, finger, {x, 0}}; }
FingerEvent Up(int finger, float x = 0) { return {FingerEvent::Kind::Up, finger, {x, 0}}; }

// The frame's touches, such as "0 began 1 still".
std::string Frame(const std::vector<WindowEvent>& events = {}) {
  // The phase is used as an index, so the names must stand in the order of its values.
  constexpr const char* kPhases[] = {"began", "moved", "still", "ended", "cancelled"};
  Input::BeginFrame(events, {100, 100});
  std::string text;
  for (const Touch& touch : Input::Touches()) {
    text += (text.empty() ? "" : " ") + std::to_string(touch.fingerId) + " " +
            kPhases[static_cast<int>(touch.phase)];
  }
  return text;
}

TEST(Input, AFlickAndATapInsideOneFrameAreSeenInFull) {
  EXPECT_EQ(Frame({Down(0), Move(0, 5), Move(0, 9), Up(0, 9), Down(0, 50), Up(0, 50)}), "0 began");
  EXPECT_TRUE(Input::PointerPressed());
  EXPECT_EQ(Input::PointerPosition(), Vec2(0, 100));

  // A touch shows one phase per frame, so the six events spread over five frames. Both moves merge
  // into one, with a delta of 9 - 0 = 9.
  EXPECT_EQ(Frame(), "0 moved");
  EXPECT_EQ(Input::Touches()[0].delta, Vec2(9, 0));
  EXPECT_EQ(Frame(), "0 ended");
  EXPECT_TRUE(Input::PointerReleased());
  EXPECT_EQ(Frame(), "0 began");
  EXPECT_EQ(Frame(), "0 ended");
  EXPECT_EQ(Frame(), "");
}

// The edge line, and a held finger past it, are the screen's last pixel. Heights are from the
// bottom.
TEST(Input, PointsOnAndBeyondTheEdgesAreTakenOnTheScreen) {
  const struct {
    Vec2 reported;
    Vec2 taken;
  } kCases[] = {
      {{100, 0}, {99, 100}}, {{0, 100}, {0, 1}},   {{-7, -3}, {0, 100}},
      {{250, 40}, {99, 60}}, {{50, 50}, {50, 50}},
  };
  // A reported point is first held to 0 to 99 and then its height is turned over: (250, 40)
  // becomes x = 99 and y = 100 - 40 = 60.
  for (const auto& [reported, taken] : kCases) {
    Frame({FingerEvent{FingerEvent::Kind::Down, 0, reported}});
    EXPECT_EQ(Input::PointerPosition(), taken) << reported.x << ", " << reported.y;
    Frame({FingerEvent{FingerEvent::Kind::Move, 0, reported * 3.0f}});
    Frame({FingerEvent{FingerEvent::Kind::Up, 0, reported * 3.0f}});
    // Three times (50, 50) is (150, 150), which is held to (99, 99) and gives a height of 100 - 99
    // = 1.
    const Vec2 far = glm::clamp(reported * 3.0f, Vec2(0), Vec2(99));
    EXPECT_EQ(Input::PointerPosition(), Vec2(far.x, 100 - far.y));
    // An empty frame lets the ended touch disappear before the next case puts the same finger
    // down.
    Frame();
  }
}

TEST(Input, ARestingPalmDoesNotHideATap) {
  Frame({Down(0)});
  EXPECT_EQ(Frame({Down(1, 40)}), "0 still 1 began");
  EXPECT_TRUE(Input::PointerPressed());
  // The pointer follows the finger that landed last, not the one at rest.
  EXPECT_EQ(Input::PointerPosition().x, 40);
}

TEST(Input, WithoutMultiTouchASecondFingerIsIgnoredUntilItLifts) {
  Input::SetMultiTouch(false);
  EXPECT_EQ(Frame({Down(0), Down(1)}), "0 began");
  // The second finger does not take over when the first one lifts. It has to lift and land again
  // to count.
  EXPECT_EQ(Frame({Up(0), Move(1, 5)}), "0 ended");
  EXPECT_EQ(Frame({Move(1, 9), Up(1, 9)}), "");
  EXPECT_EQ(Frame({Down(1)}), "1 began");
}

TEST(Input, LosingFocusCancelsTouchesEvenIfItComesBackAtOnce) {
  Frame({Down(0)});
  // Fingers that land in the same frame as the loss of focus are dropped without a trace, and only
  // the touch already seen is reported as cancelled.
  EXPECT_EQ(Frame({Down(1), FocusEvent{false}, Down(2), FocusEvent{true}}), "0 cancelled");
  EXPECT_EQ(Frame({Move(0, 5), Up(0, 5)}), "");
}

TEST(Input, AFingerWhoseLiftGotLostCanLandAgain) {
  Frame({Down(0)});
  // A second landing without a lift first cancels the old touch. The new one waits for the next
  // frame, so the two are never mixed.
  EXPECT_EQ(Frame({Down(0, 30)}), "0 cancelled");
  EXPECT_EQ(Frame(), "0 began");
}

}  // namespace
}  // namespace Korrelo
