/*
 * Checks the things, shadows and tappable props of Game_4. The fixture lets the scene play for 3
 * s, so that there are things to drag when a test begins. The last test runs one sequence of taps
 * over a table of props, each with its own timing.
 */
#include <algorithm>

#include "games/game04/draggable_shadow_controller.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

class Game04Test : public AppTest {
 protected:
  void SetUp() override {
    Launch({.scene = "Game_4"});
    Advance(3s);
  }
};

TEST_F(Game04Test, AThingSettlesInItsOpeningThenShrinksAndFadesAway) {
  const Ref item = The<Draggable>().Object();
  const Vec2 opening = PositionOf(The<Draggable>().correctSlotName + "-tower");
  // Dropped about 1.1 units off centre, so the thing has to be drawn into the opening before it
  // shrinks.
  Drag(item, opening + Vec2(0.5f, 1));
  Advance(1.05s);
  EXPECT_THAT(item->Position(), IsNear(opening));
  EXPECT_LT(item->Scale().x, 0.7f);
  EXPECT_LT(item->Require<SpriteRenderer>().Alpha(), 0.3f);
  Advance(300ms);
  // The reference turns false once the object is destroyed.
  EXPECT_FALSE(item);
}

TEST_F(Game04Test, OnlyTheShadowOfTheThingThatIsHeldFoldsAway) {
  const auto items = FindAll<Draggable>();
  const Ref held = items.at(0)->Object().FindChild("Shadow");
  const Ref other = items.at(1)->Object().FindChild("Shadow");
  EXPECT_EQ(Sight(*held).sprite, "shadow-" + items[0]->correctSlotName);

  Press(items[0]->Object());
  Advance(400ms);
  EXPECT_EQ(held->Scale().x, 0);
  EXPECT_EQ(other->Scale().x, 1);
  Release();
  Advance(400ms);
  EXPECT_EQ(held->Scale().x, 1);
}

TEST_F(Game04Test, AThingWithoutAnEntryHasAnEmptyShadow) {
  SceneObject& item = Scenes::Active().AddObject("Apple");
  item.Add<SpriteRenderer>("props/apple");
  item.Add<Draggable>();
  // The list has an entry for the pear alone. The apple must get neither the picture nor the
  // offset of (0, -1).
  item.Add<DraggableShadowController>().shadows = {{"props/pear", "props/shadow", {0, -1}}};
  Step(2);
  EXPECT_EQ(Seen("Apple/Shadow").sprite, "");
  EXPECT_THAT(PositionOf("Apple/Shadow"), IsNear(Vec2(0, 0)));
}

TEST_F(Game04Test, EachPropIsBusyForItsWholeChainAndEndsAsItStood) {
  struct Case {
    std::string prop, sound;
    Vec2 touch;  // From its pivot.
    // Both times count from the tap: when the prop is farthest from its rest, and when the whole
    // chain is over.
    Duration farthest, length;
    Vec2 moved;
    float turned;
  };
  const Case cases[] = {
      {"cool-box", "cool-box", {0.8f, 0.6f}, 0.9s, 1.9s, {-1, 0}, 15},
      {"rope", "rope", {0, -0.5f}, 0.75s, 1.5s, {}, -18},
      {"shovel", "dig", {0, 0.8f}, 0.4s, 0.9s, {}, -15},
      {"umbrella", "umbrella", {0.9f, 3.7f}, 1.2s, 1.55s, {}, -9},
      {"chest", "crab", {0, 0}, 0.7s, 1.4s, {0, 1.1f}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prop);
    const SceneObject& prop = ObjectNamed(c.prop);
    const Vec2 position = prop.Position();
    const float rotation = prop.Rotation();

    Tap(position + c.touch);
    // Checked 33 ms early, before the prop turns back, hence the tolerance of 2 degrees.
    Advance(c.farthest - 33ms);
    EXPECT_THAT(prop.Position(), IsNear(position + c.moved));
    EXPECT_NEAR(prop.Rotation(), rotation + c.turned, 2);
    Advance(c.length - c.farthest - 100ms);
    // This is 133 ms before the end, for the cool box at 1.767 of 1.9 s, and the tap must be
    // ignored. After another 150 ms the chain is over by 17 ms and the next tap counts.
    Tap(position + c.touch);
    Advance(150ms);
    EXPECT_THAT(prop.Position(), IsNear(position));
    EXPECT_NEAR(prop.Rotation(), rotation, 0.01f);
    EXPECT_EQ(std::ranges::count(SoundsPlayed(), c.sound), 1);
    Tap(position + c.touch);
    EXPECT_EQ(std::ranges::count(SoundsPlayed(), c.sound), 2);
    // Lets the second run finish before the next prop is tried.
    Advance(c.length);
  }
}

}  // namespace
}  // namespace Korrelo::Lumeta
