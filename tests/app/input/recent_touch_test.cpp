/*
 * Puts fingers, a mouse and a stick through an input module that lets only one touch at a time
 * act. Probes on two touchable objects write down the events they get, and each test compares
 * these words in order. Reading a probe also empties it, so every check covers just what happened
 * since the one before. Options decide whether a finger on empty space may take over and which
 * colliders never do. The desk fixture replaces the device's mouse and axis to cover hovering and
 * menu moves.
 */
#include "app/input/recent_touch_only_input_module.h"
#include "app/input/touch_setup.h"
#include "platform/desktop/headless_window.h"
#include "tests/support/engine_test.h"
#include "tests/support/pointer_probe.h"

namespace Korrelo::Lumeta {
namespace {

// Neither the item at the origin nor the button at (4, 0) lies here.
const Vec2 kBackdrop(0, 4);

class RecentTouch : public EngineTest {
 protected:
  RecentTouch() { AddTouchCamera(scene); }

  void StartDragging() {
    Press(item, 0);
    MoveTo(Vec2(0.5f, 0), 0);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(item.Heard(), "enter down begin drag");
  }

  // Fingers 0, 1, ... in one frame.
  void LandTogether(const std::vector<Spot>& spots) {
    int finger = 0;
    for (const Spot& spot : spots) {
      // All the fingers are injected before the one Step, so they arrive in the same frame.
      GetWindow().Inject(FingerEvent{FingerEvent::Kind::Down, finger++, spot.OnScreen()});
    }
    Step();
  }

  Scene& scene = Open();
  DragProbe& item = AddTouchable(scene, "item").Add<DragProbe>();
  PressProbe& button = AddTouchable(scene, "button", {4, 0}).Add<PressProbe>();
};

TEST_F(RecentTouch, ASecondFingerEndsTheDragWithoutADropAndTheFirstStaysSilent) {
  AddRecentTouchEventSystem(scene);
  StartDragging();
  Press(button, 1);
  // The interrupted drag ends with a cancelled release and no drop.
  EXPECT_EQ(item.Heard(), "end up(cancelled) exit");
  EXPECT_EQ(button.Heard(), "enter down");

  Release(1);
  // Finger 0 is still down but has lost its say: neither its move nor its release reaches the
  // item. Once lifted, it can tap again.
  MoveTo(Vec2(-0.5f, 0), 0);
  Release(0);
  EXPECT_EQ(button.Heard(), "up click exit");
  EXPECT_EQ(item.Heard(), "");

  Tap(item, 0);
  EXPECT_EQ(item.Heard(), "enter down up click exit");
}

TEST_F(RecentTouch, OnlyOnTargetsAPalmOnTheBackdropLeavesTheDragAlone) {
  AddRecentTouchEventSystem(scene, {.onlyOnTargets = true});
  StartDragging();
  Press(kBackdrop, 1);
  MoveTo(Vec2(-0.5f, 0), 0);
  EXPECT_EQ(item.Heard(), "drag");
  Press(button, 2);
  EXPECT_EQ(item.Heard(), "end up(cancelled) exit");
}

TEST_F(RecentTouch, OfFingersThatLandTogetherTheFirstWins) {
  AddRecentTouchEventSystem(scene);
  LandTogether({item, button});
  EXPECT_EQ(item.Heard(), "enter down");
  EXPECT_EQ(button.Heard(), "");
}

TEST_F(RecentTouch, OnlyOnTargetsTheLastOfThemOnATargetWins) {
  AddRecentTouchEventSystem(scene, {.onlyOnTargets = true});
  // The backdrop finger lands last but touches no target, so the button keeps the touch.
  LandTogether({item, button, kBackdrop});
  EXPECT_EQ(item.Heard(), "");
  EXPECT_EQ(button.Heard(), "enter down");
}

TEST_F(RecentTouch, AFingerOnAnExceptionNeverTakesOver) {
  // An empty entry in the list of exceptions is allowed.
  AddRecentTouchEventSystem(scene, {.exceptions = {nullptr, button.Object().Get<Collider>()}});
  StartDragging();
  Tap(button, 1);
  EXPECT_EQ(item.Heard() + button.Heard(), "");
  // The same finger takes over on the backdrop, since only the button is excepted.
  Press(kBackdrop, 1);
  EXPECT_EQ(item.Heard(), "end up(cancelled) exit");
}

TEST_F(RecentTouch, LosingFocusReleasesADragAndAlsoAPlainPress) {
  AddRecentTouchEventSystem(scene);
  StartDragging();
  SetFocus(false);
  // Unlike a takeover by another finger, losing focus does send a drop, ahead of the end of the
  // drag.
  EXPECT_EQ(item.Heard(), "up(cancelled) drop end exit");

  SetFocus(true);
  Press(button, 1);
  SetFocus(false);
  EXPECT_EQ(button.Heard(), "enter down up(cancelled) exit");
}

TEST_F(RecentTouch, TheWheelStillScrolls) {
  AddRecentTouchEventSystem(scene);
  Send(WheelEvent{.position = Spot(button).OnScreen(), .notches = {0, 1}});
  Step();
  EXPECT_EQ(button.Heard(), "enter scroll exit");
}

// A device with a real mouse and a stick.
struct Desk : RecentTouchOnlyInput::RecentTouchOnlyInput {
  std::optional<MouseState> Mouse() const override { return mouse; }
  float Axis(std::string_view name) const override { return name == "Horizontal" ? stick : 0; }

  MouseState mouse;
  float stick = 0;
};

struct MenuEntry : Component, SelectionHandler {
  bool OnMove(MoveDirection direction) override {
    // Only moves to the left are counted.
    moves += direction == MoveDirection::Left;
    return true;
  }
  bool OnCancel() override { return cancelled = true; }

  int moves = 0;
  bool cancelled = false;
};

class RecentTouchAtADesk : public RecentTouch {
 protected:
  RecentTouchAtADesk() {
    system.firstSelected = entry.Object();
    // Members are initialised before this body runs, so the Desk is already on the object when the
    // module joins it.
    system.Object().Add<RecentTouchOnlyInput::RecentTouchOnlyInputModule>();
    Step();
  }

  void MouseAt(Vec2 point, MouseState::Button left = {}) {
    // The pressed and released flags mark the frame of the change. A move with the default button
    // therefore leaves a held button held.
    desk.mouse = {.position = Camera::Main()->WorldToScreen(point), .buttons = {left}};
    Step();
  }

  MenuEntry& entry = scene.AddObject("entry").Add<MenuEntry>();
  EventSystem& system = scene.AddObject("EventSystem").Add<EventSystem>();
  Desk& desk = system.Object().Add<Desk>();
};

TEST_F(RecentTouchAtADesk, TheMouseHoversDragsAndDeselects) {
  MouseAt({0, 0});
  MouseAt({0, 0}, {.pressed = true});
  MouseAt({4, 0});
  MouseAt({4, 0}, {.released = true});
  // The pointer leaves the item before the drag begins, because a single move carries it over to
  // the button.
  EXPECT_EQ(item.Heard(), "enter down exit begin drag up end");
  EXPECT_EQ(button.Heard(), "enter drop");
  // The entry was selected first; pressing on something else clears that.
  EXPECT_EQ(system.Selected(), nullptr);
}

TEST_F(RecentTouchAtADesk, AHeldStickMovesOnceThenPausesThenRepeats) {
  // Half a tilt is too little to count as a move.
  desk.stick = -0.5f;
  Advance(1s);
  EXPECT_EQ(entry.moves, 0);
  desk.stick = -1;
  Advance(0.45s);
  EXPECT_EQ(entry.moves, 1);
  Advance(0.35s);
  // One move comes at once and none follows within 0.45 s; by 0.8 s three repeats have been added.
  EXPECT_EQ(entry.moves, 4);

  desk.stick = 0;
  PressBack();
  EXPECT_TRUE(entry.cancelled);
}

}  // namespace
}  // namespace Korrelo::Lumeta
