/*
 * Drives the Game_16 scene, where fruits go into baskets with numbered places, and checks how
 * places are filled and how baskets are laid out.
 */
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

class Game16 : public AppTest {
 protected:
  void SetUp() override {
    Launch({.scene = "Game_16"});
    Advance(2s);
  }

  void Drop(const char* fruit, const char* basket) {
    Drag(fruit, basket);
    Advance(2s);
  }
};

TEST_F(Game16, FruitsTakeTheFreePlacesInOrderAndAWrongDropTakesNone) {
  const Vec2 home = PositionOf("pear-3");
  Drop("pear-3", "apple-basket");
  EXPECT_THAT(PositionOf("pear-3"), IsNear(home));

  Drop("pear-2", "pear-basket");
  Drop("pear-3", "pear-basket");
  const SceneObject& places = ObjectNamed("pear-basket/Places");
  // The first fruit dropped takes child 0, whatever its own number, and the draw order grows with
  // the place: 2, then 3.
  EXPECT_THAT(PositionOf("pear-2"), IsNear(places.Child(0).Position()));
  EXPECT_THAT(PositionOf("pear-3"), IsNear(places.Child(1).Position()));
  EXPECT_EQ(Seen("pear-2").order, 2);
  EXPECT_EQ(Seen("pear-3").order, 3);
}

TEST_F(Game16, TheBasketsChangePlacesFromVisitToVisit) {
  const Vec2 first = PositionOf("apple-basket");
  // A reload may leave the basket where it was, so up to twenty are tried and the first change
  // ends the loop.
  for (int visit = 0; visit < 20 && PositionOf("apple-basket") == first; ++visit) {
    Scenes::Load("Game_16");
    Step();
  }
  EXPECT_NE(PositionOf("apple-basket"), first);
}

}  // namespace
}  // namespace Korrelo::Lumeta
