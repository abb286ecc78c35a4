/*
 * Sends fingers and the wheel through the event system and checks which objects hear about it, and
 * in what order. Each test opens a scene with a camera and an event system and adds probes, which
 * note every event as a word. Heard returns the words noted since it was last called, so tests
 * also call it just to discard them. Further cases cover lost focus, a change of scene and
 * handlers that misbehave.
 */
#include "engine/input/event_system.h"

#include <stdexcept>

#include "engine/render/sprite_renderer.h"
#include "tests/support/engine_test.h"
#include "tests/support/pointer_probe.h"

namespace Korrelo {
namespace {

class PointerEvents : public EngineTest {
 protected:
  static void Build(Scene& scene) {
    AddTouchCamera(scene);
    AddStandardEventSystem(scene);
  }

  template <class Probe = PressProbe>
  Probe& Add(std::string name, Vec2 position = {}) {
    return AddTouchable(scene, std::move(name), position).Add<Probe>();
  }

  // Goes from a point in the world to the screen and back through the raycast, whose first hit is
  // the topmost. An empty name means that nothing was hit.
  std::string TopmostAt(Vec2 point) {
    const auto hits = EventSystem::Current()->RaycastAll(Camera::Main()->WorldToScreen(point));
    return hits.empty() ? "" : hits.front().object->Name();
  }

  // Opened as the fixture is constructed, so the scene is ready before a test adds anything to it.
  Scene& scene = Open(Build);
};

TEST_F(PointerEvents, ATapClicksButAFingerThatSlidesOffDoesNot) {
  auto& bell = Add("bell", {2, 1});
  Tap(bell);
  EXPECT_EQ(bell.Heard(), "enter down up click exit");
  EXPECT_THAT(bell.last.worldPosition, IsNear(Vec2(2, 1)));
  Tap(bell);
  EXPECT_EQ(bell.last.clickCount, 2);
  bell.Heard();

  // Taps close together add up to a double click, and this pause makes the next press count from 1
  // again.
  Advance(1s);
  Drag(bell, Vec2(-4, 0));
  EXPECT_EQ(bell.Heard(), "enter down exit up");
  EXPECT_EQ(bell.last.clickCount, 1);
}

TEST_F(PointerEvents, ADragBeginsAtOnceAndStaysWithWhoeverTookThePress) {
  auto& item = Add<DragProbe>("item");
  auto& basket = Add("basket", {4, 0});
  Press(Pixel{640, 400});
  MoveTo(Pixel{642, 400});
  Step();
  // Two pixels are enough here, because the item that took the press handles the drag itself.
  EXPECT_EQ(item.Heard(), "enter down begin drag");
  EXPECT_EQ(item.last.delta, Vec2(2, 0));

  MoveTo(basket);
  Release();
  EXPECT_EQ(item.Heard(), "exit drag up end");
  // The press still belongs to the item, so the basket hears the drop but no down or up.
  EXPECT_EQ(basket.Heard(), "enter drop exit");
}

TEST_F(PointerEvents, TheNearestEnabledHandlerAboveTheHitHearsIt) {
  auto& board = scene.AddObject("board").Add<PressProbe>();
  auto& piece = Add("piece");
  piece.Object().SetParent(board.Object());
  Tap(piece);
  // The piece handles the press itself, so the board above it hears only the finger come and go.
  EXPECT_EQ(board.Heard(), "enter exit");

  piece.SetEnabled(false);
  Tap(piece);
  EXPECT_EQ(board.Heard(), "enter down up click exit");
  // The board now handles the press, but the event still names the piece as the object that was
  // hit.
  EXPECT_EQ(board.last.hit.object.Get(), &piece.Object());
}

TEST_F(PointerEvents, AListTakesThePressFromItsButtonOnlyWhenTheFingerTravels) {
  auto& list = scene.AddObject("list").Add<DragProbe>();
  auto& button = Add("button");
  button.Object().SetParent(list.Object());

  // The drag belongs to the list and not to the button, so 5 pixels still make a click, while the
  // 50 below hand the finger to the list and cancel the press.
  Drag(Pixel{640, 400}, Pixel{645, 400});
  EXPECT_EQ(button.Heard(), "enter down up click exit");
  Drag(Pixel{640, 400}, Pixel{690, 400});
  EXPECT_THAT(button.Heard(), testing::StartsWith("enter down up(cancelled) drop"));
  EXPECT_THAT(list.Heard(), testing::HasSubstr("begin drag"));
}

TEST_F(PointerEvents, TheTopmostIsFoundByLayerThenOrderThenDepthThenAge) {
  auto& old = AddTouchable(scene, "old").Add<SpriteRenderer>();
  auto& young = AddTouchable(scene, "young").Add<SpriteRenderer>();
  // With all else equal the younger one wins. Each change below then outweighs the one before: a
  // smaller depth beats age, a higher order beats depth, and a later layer beats order.
  EXPECT_EQ(TopmostAt({}), "young");
  old.Object().SetDepth(-1);
  EXPECT_EQ(TopmostAt({}), "old");
  young.SetOrder(1);
  EXPECT_EQ(TopmostAt({}), "young");
  SortingLayers::Add("Front");
  old.SetSortingLayer("Front");
  EXPECT_EQ(TopmostAt({}), "old");
}

TEST_F(PointerEvents, AMarginForgivesAMissButDoesNotCoverANeighbour) {
  AddTouchable(scene, "left", {-2, 0});
  AddTouchable(scene, "right", {0.2f, 0}).Require<Collider>().touchMargin = 0.5f;
  // The margin reaches 1.4 units from the centre at 0.2, but not 1.6. The point at -1.1 is only
  // 1.3 away and so within reach too, yet it goes to the left object, which lies there itself.
  EXPECT_EQ(TopmostAt({1.6f, 0}), "right");
  EXPECT_EQ(TopmostAt({1.8f, 0}), "");
  EXPECT_EQ(TopmostAt({-1.1f, 0}), "left");
}

TEST_F(PointerEvents, LosingFocusReleasesEveryFingerWithoutAClick) {
  auto& button = Add("button", {-4, 0});
  auto& item = Add<DragProbe>("item");
  Press(button, 0);
  Press(item, 1);
  MoveTo(Vec2(0.5f, 0), 1);
  SetFocus(false);
  SetFocus(true);
  // The fingers were already let go when focus was lost, so lifting them now adds nothing.
  Release(0);
  Release(1);
  EXPECT_EQ(button.Heard(), "enter down up(cancelled) exit");
  EXPECT_EQ(item.Heard(), "enter down begin drag end up(cancelled) exit");
}

TEST_F(PointerEvents, AKeptObjectIsReleasedWhenTheSceneChanges) {
  auto& gate = Add("gate");
  gate.Object().KeepAcrossScenes();
  Press(gate);
  Open(Build, "Next");
  Step();
  Release();
  // The change of scene cancels the press. The finger, still down, then enters the gate afresh,
  // but its release makes no click.
  EXPECT_EQ(gate.Heard(), "enter down up(cancelled) exit enter exit");
}

TEST_F(PointerEvents, AHandlerMayThrowOrDestroyItsObjectOrDisableTheEventSystem) {
  struct Rash : Component, PointerDownHandler {
    void OnPointerDown(const PointerEvent&) override {
      // Does three awkward things within one event: its object goes, the event system is switched
      // off and an error is thrown.
      Object().Destroy();
      EventSystem::Current()->SetEnabled(false);
      throw std::runtime_error("rash");
    }
  };
  SceneObject& balloon = AddTouchable(scene, "balloon");
  balloon.Add<Rash>();
  auto& other = Add("other", {4, 0});
  Drag(balloon, other);
  Tap(other);
  // Neither the end of the drag nor the tap gets through while the event system is off.
  EXPECT_EQ(other.Heard(), "");

  The<EventSystem>().SetEnabled(true);
  Tap(other);
  EXPECT_EQ(other.Heard(), "enter down up click exit");
  // The fault is the thrown error, which must not spread any further.
  ExpectFaults(1);
}

TEST_F(PointerEvents, TheWheelScrollsWhatIsUnderIt) {
  auto& page = Add("page", {0, 3});
  Send(WheelEvent{.position = Spot(page).OnScreen(), .notches = {0, -2}});
  Step();
  EXPECT_EQ(page.Heard(), "scroll");
  // The notches arrive unchanged, and no press is needed first.
  EXPECT_EQ(page.last.scroll, Vec2(0, -2));
}

}  // namespace
}  // namespace Korrelo
