/*
 * Plays Game_25, where shelf items are dragged onto silhouettes that carry their name with
 * "-silhouette" added. The tests follow one silhouette as it fades out, and check which items the
 * hint may choose as the shelf empties. OnShelf reads the list afresh on each call, so index 0 is
 * the next item after every placement.
 */
#include "games/game25/game25.h"

#include <set>

#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Game25 : public AppTest {
 protected:
  void SetUp() override {
    Launch({.scene = "Game_25"});
    Advance(3s);
  }

  std::string OnShelf(int index) const {
    return The<CommonShelfController>().GetShelfChildList().at(index)->Object().Name();
  }

  void PlaceTopItems(int count) {
    for (int i = 0; i < count; ++i) {
      Drag(OnShelf(0), OnShelf(0) + "-silhouette");
      Advance(1s);
    }
  }

  std::set<std::string> HintChoices() const {
    std::set<std::string> names;
    // The choice is random, so it is drawn many times. With three equally likely items, the chance
    // that 60 draws miss one of them is about 1 in 10 billion.
    for (int i = 0; i < 60; ++i)
      names.insert(The<Game25Controller>().GetTopShelfItem().at(0)->Name());
    return names;
  }
};

TEST_F(Game25, AFilledSilhouetteFadesAndIsThenSwitchedOff) {
  const std::string item = OnShelf(0);
  const SceneObject& silhouette = ObjectNamed(item + "-silhouette");
  // Taken before the drop, as the silhouette need not start at full alpha.
  const float alpha = Seen(silhouette.Name()).alpha;
  Press(item);
  MoveTo(silhouette.Name());
  Release();
  Advance(100ms);
  ASSERT_TRUE(IsActive(silhouette.Name()));
  EXPECT_LT(Seen(silhouette.Name()).alpha, alpha);

  Advance(1s);
  EXPECT_FALSE(IsActive(silhouette.Name()));
  EXPECT_THAT(PositionOf(item), IsNear(silhouette.Position()));
}

TEST_F(Game25, TheHintTakesAnyOfTheTopThreeUntilFewerAreLeft) {
  PlaceTopItems(3);
  EXPECT_THAT(HintChoices(), UnorderedElementsAre(OnShelf(0), OnShelf(1), OnShelf(2)));
  PlaceTopItems(2);
  EXPECT_EQ(HintChoices().size(), 3u);
  // Five items were placed before this and the hint still had three to choose from. The sixth
  // leaves fewer than three, and from then on only the topmost is chosen.
  PlaceTopItems(1);
  EXPECT_THAT(HintChoices(), ElementsAre(OnShelf(0)));
}

}  // namespace
}  // namespace Korrelo::Lumeta
