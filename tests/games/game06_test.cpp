/*
 * Checks what becomes of an item in Game_6 once it is dropped on its outline: either a furnishing
 * appears there as a child of the outline, or the item itself stays as a picture. Place plays the
 * game until the wanted item comes up and returns right after its drop, so a test sees everything
 * that follows. The parameterized test measures how far four of the furnishings move before they
 * rest.
 */
#include <algorithm>

#include "gameplay/runner/draggable.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Contains;
using testing::Not;

class Game06 : public AppTest {
 protected:
  void SetUp() override { Launch({.scene = "Game_6"}); }

  // Places other items until this one is on offer, then drops it on its outline.
  Ref<SceneObject> Place(const std::string& name) {
    while (true) {
      AdvanceUntil([] { return FindFirst<Draggable>() && FindFirst<Draggable>()->IsDraggable; });
      Advance(1s);
      const auto items = FindAll<Draggable>();
      // If the wanted item is not on offer, the first one is placed instead to bring the game
      // closer to it.
      const auto wanted = std::ranges::find(items, name, [](auto& it) { return it->SpriteName(); });
      const Ref item = (wanted == items.end() ? items.front() : *wanted)->Object();
      // Forgotten just before the drag, so the sounds a test reads belong to this drop and not to
      // earlier ones.
      ForgetSounds();
      Drag(item, item->Name() + "-outline");
      // Returns without advancing, while the item still has its Draggable and the caller can read
      // OldSortingOrder.
      if (wanted != items.end()) return item;
      Advance(1s);
    }
  }
};

TEST_F(Game06, TheLampHasItsOwnSoundAndIsLitWhereItsOutlineWas) {
  const Ref item = Place("lamp");
  const int order = item->Require<Draggable>().OldSortingOrder;
  Advance(500ms);

  EXPECT_THAT(SoundsPlayed(), Contains("correct_lamp"));
  EXPECT_THAT(SoundsPlayed(), Not(Contains("correct")));
  EXPECT_FALSE(item);
  EXPECT_FALSE(ObjectNamed("lamp-outline").Require<SpriteRenderer>().IsEnabled());
  EXPECT_EQ(Seen("lamp-outline/lamp").sprite, "lamp-lit");
  // The furnishing must take over the drawing order the item had, or it would cover or be covered
  // by its neighbours differently.
  EXPECT_EQ(Seen("lamp-outline/lamp").order, order);
  EXPECT_THAT(PositionOf("lamp-outline/lamp"), IsNear(PositionOf("lamp-outline")));
}

TEST_F(Game06, AnItemWithoutAFurnishingStaysAsAPicture) {
  const Ref item = Place("plant");
  const int order = item->Require<Draggable>().OldSortingOrder;
  Advance(500ms);

  ASSERT_TRUE(item);
  EXPECT_EQ(item->Get<Draggable>(), nullptr);
  EXPECT_EQ(Sight(*item).order, order);
  EXPECT_THAT(item->Position(), IsNear(PositionOf("plant-outline")));
}

// The largest offset from rest along each axis, and the widest turn in degrees.
struct Motion {
  const char* name;
  Vec2 shift;
  float degrees;
};

class Game06Motion : public Game06, public testing::WithParamInterface<Motion> {};

TEST_P(Game06Motion, GoesSoFarAndComesToRestInItsPlace) {
  const auto& [name, shift, degrees] = GetParam();
  const Ref item = Place(name);
  // The item vanishes when its furnishing takes over, and the measuring starts from there.
  AdvanceUntil([&] { return !item; }, 1s);
  const SceneObject& furnishing = ObjectNamed(std::string(name) + "-outline").Child(0);

  Vec2 farthest;
  float widest = 0;
  // Samples 90 frames and keeps the maxima. They start at 0, so movement to the left, downwards or
  // to negative angles does not count.
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    farthest.x = std::max(farthest.x, furnishing.LocalPosition().x);
    farthest.y = std::max(farthest.y, furnishing.LocalPosition().y);
    // The remainder maps angles to the range from -180 to 180. A swing to 345 degrees reads as -15
    // and does not pass for the widest turn.
    widest = std::max(widest, std::remainder(furnishing.Rotation(), 360.0f));
  }
  EXPECT_THAT(farthest, IsNear(shift, 0.02f));
  EXPECT_NEAR(widest, degrees, 0.5f);
  EXPECT_THAT(furnishing.LocalPosition(), IsNear(Vec2(0, 0)));
  EXPECT_NEAR(std::remainder(furnishing.Rotation(), 360.0f), 0, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Each, Game06Motion,
                         testing::Values(Motion{"carpet", {0.75f, 0}, 0}, Motion{"clock", {}, 15},
                                         Motion{"photo", {0, 0.7f}, 0}, Motion{"picture", {}, 30}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Korrelo::Lumeta
