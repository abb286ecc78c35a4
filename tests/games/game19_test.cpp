/*
 * Plays the cooking scene Game_19, in which a dish is made by tapping the wanted one of several
 * tiles at each step. StartWith brings up the dish a test needs, WaitForTiles holds until tiles
 * take taps, and AnswerStep gives one right answer. The tests then read layers, sounds, the wish
 * in the bubble and the iteration number, which counts from 1 and moves on with right answers
 * only.
 */
#include "games/game19/game19.h"

#include <set>

#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Contains;
using testing::FloatNear;
using testing::Not;

class Game19 : public AppTest {
 protected:
  // The scene chooses its dish itself, so it is loaded again until the asked one comes up. The
  // dish must be one the scene can choose, or the loop does not end.
  void StartWith(CookingType dish) {
    Launch({.scene = "Game_19"});
    while (Game().CurrentDish() != dish) {
      Scenes::Load("Game_19");
      Step();
    }
  }

  Game19Controller& Game() { return The<Game19Controller>(); }

  // Takes the first tile that matches, so for false any further unwanted tiles are passed over.
  // The result is dereferenced unchecked, once for the iterator and once for the handle in the
  // list; a matching tile must exist.
  IngredientChooser& Tile(bool isWanted) {
    return **std::ranges::find_if(Game()._ingredientChoosers,
                                  [=](const auto& tile) { return tile->IsWanted() == isWanted; });
  }

  void WaitForTiles() {
    // One tile's collider stands for all of them here.
    AdvanceUntil([&] { return The<IngredientChooser>()._collider2D->IsEnabled(); });
  }

  // Until the tile has arrived.
  void AnswerStep() {
    WaitForTiles();
    // Cleared after the wait and before the tap, so that SoundsPlayed holds only what came from
    // this answer on.
    ForgetSounds();
    Tap(Tile(true));
    Advance(800ms);
  }
};

TEST_F(Game19, ThePizzaIsBuiltUpWithEachStepsOwnSound) {
  StartWith(CookingType::Pizza);
  const std::pair<const char*, const char*> steps[] = {
      {"powder", "dough-0"},      {"whoop", "rolling-pin"},  {"liquid", "pizza-sauce"},
      {"cheese", "pizza-cheese"}, {"whoop", "pizza-tomato"}, {"whoop", "pizza-salami"}};
  for (const auto& [sound, layer] : steps) {
    SCOPED_TRACE(layer);
    WaitForTiles();
    EXPECT_FALSE(IsActive(layer));
    // Compares two truths, so it fails both ways: at iterations 1 and 2 the dough must not show
    // the base yet, and from 3 on, once the rolling pin has had its turn, it must.
    EXPECT_EQ(Seen("dough-0").sprite == "pizza-base", Game().GetIteration() >= 3);
    AnswerStep();
    EXPECT_THAT(SoundsPlayed(), Contains(sound));
    AdvanceUntil([&] { return IsActive(layer) && Seen(layer).alpha == 1; }, 2s);
  }
  // The pin was a layer of the second step, but unlike the others it must not stay on the finished
  // pizza.
  EXPECT_FALSE(IsActive("rolling-pin"));
  EXPECT_THAT(PositionOf("dough-shadow-0"), IsNear(Vec2(0.04f, -0.37f)));
}

TEST_F(Game19, ABurgerOffersOneBunAtATimeAndThenMakesWayForThePizza) {
  StartWith(CookingType::Burger);
  WaitForTiles();
  EXPECT_TRUE(IsActive("burger-goal-outline"));
  EXPECT_FALSE(IsActive("pizza-goal-outline"));
  for (int step = 1; step <= Game19Controller::kSteps; ++step) {
    WaitForTiles();
    std::set<IngredientType> offered;
    for (const auto& tile : Game()._ingredientChoosers) offered.insert(tile->GetIngredientType());
    // The set drops equal types, so two buns among three tiles would give 2 and fail.
    EXPECT_EQ(offered.size(), 3u) << "step " << step;
    EXPECT_EQ(Seen("Wish").sprite, Tile(true)._ingredientImage->GetSprite().Name());
    AnswerStep();
    EXPECT_THAT(Tile(true).Object().Position(), IsNear(Vec2(0, 0)));
  }
  // The last answer has already had 800 ms, so the burger is given 3.2 s in all to slide aside and
  // let the next dish begin at iteration 1.
  Advance(2400ms);
  EXPECT_THAT(PositionOf("Burger"), IsNear(Vec2(20, 0)));
  EXPECT_EQ(Game().GetIteration(), 1);
  EXPECT_EQ(Seen("Wish").sprite, "flour");
  // The board shows the pizza now, and no longer the burger that is done.
  EXPECT_TRUE(IsActive("pizza-goal-outline"));
  EXPECT_FALSE(IsActive("burger-goal-outline"));
}

TEST_F(Game19, TheThingsOnOfferStandInTheBowlsOnTheCounter) {
  StartWith(CookingType::Pizza);
  WaitForTiles();
  std::vector<Vec2> bowls;
  for (const auto& picture : FindAll<SpriteRenderer>()) {
    if (picture->GetSprite().Name() == "bowl-front") bowls.push_back(picture->Object().Position());
  }
  ASSERT_EQ(bowls.size(), 3u);
  for (const auto& tile : Game()._ingredientChoosers) {
    const Vec2 at = tile->Object().Position();
    SCOPED_TRACE(tile->_ingredientImage->GetSprite().Name());
    // Tile and bowl are paired by x alone, at most 0.05 apart. The height is then judged by itself
    // and may differ by 1.1 to 1.7.
    const auto bowl =
        std::ranges::find_if(bowls, [&](Vec2 bowl) { return std::abs(bowl.x - at.x) < 0.05f; });
    ASSERT_NE(bowl, bowls.end());
    // Sunk into it, but mostly above its rim.
    EXPECT_THAT(at.y - bowl->y, FloatNear(1.4f, 0.3f));
  }
}

TEST_F(Game19, TilesIgnoreTapsWhileTheShelfSlidesAndWhileTheyShake) {
  StartWith(CookingType::Pizza);
  AdvanceUntil([&] { return The<CustomShelfDown>().ShelfMoving(); });
  // Lands the tap in the middle of the slide, not on its first frame.
  Advance(400ms);
  Tap(Tile(true));
  EXPECT_THAT(SoundsPlayed(), Not(Contains("click")));

  WaitForTiles();
  Tap(Tile(false));
  // Sounds are not cleared in this test, so the counts add up. The tap at 400 ms falls into the
  // shake and is ignored, leaving 1; the one at 700 ms comes after it and makes 2.
  Advance(400ms);
  Tap(Tile(false));
  EXPECT_THAT(SoundsPlayed(), Contains("wrong").Times(1));
  Advance(300ms);
  Tap(Tile(false));
  EXPECT_THAT(SoundsPlayed(), Contains("wrong").Times(2));
  EXPECT_EQ(Game().GetIteration(), 1);
}

TEST_F(Game19, MoreFingersAfterTheRightPressChangeNothing) {
  StartWith(CookingType::Burger);
  WaitForTiles();
  // Finger 0 gives the right answer and stays down while finger 1 tries a wrong tile and finger 2
  // presses the right one again. Only the first may count: iteration 2 at the end, where a second
  // count would give 3.
  Press(Tile(true), 0);
  Tap(Tile(false), 1);
  Press(Tile(true), 2);
  Release(0);
  Advance(1400ms);
  Release(2);
  Advance(5s);
  EXPECT_THAT(SoundsPlayed(), Not(Contains("wrong")));
  EXPECT_EQ(Game().GetIteration(), 2);
}

TEST_F(Game19, ThePlainBubbleShowsItsOwnPictureOfTheStep) {
  StartWith(CookingType::Burger);
  AnswerStep();
  WaitForTiles();
  // The controller is added by hand to the game's own object and wired to the bubble and the inner
  // picture that the scene's view already uses, so its effect can be read from "Bubble" and
  // "Wish".
  auto& plain = Game().Object().Add<BubbleController>();
  plain.game19Controller = Game();
  plain.bubble = Game()._bubbleViewImage->_bubble;
  plain.neededIngredient = Game()._bubbleViewImage->_innerBubbleItem;
  // One step has been answered, so the game is at step 2 and the second entry is due:
  // "props/pear", seen as the sprite "pear".
  plain.burgerIngredients = {"props/apple", "props/pear"};

  plain.HideIngredient();
  Advance(500ms);
  EXPECT_EQ(ObjectNamed("Bubble").Scale(), Vec2(0));
  plain.ShowIngredient(/*isPizza=*/false);
  Advance(500ms);
  EXPECT_EQ(ObjectNamed("Bubble").Scale(), Vec2(1));
  EXPECT_EQ(Seen("Wish").sprite, "pear");
}

}  // namespace
}  // namespace Korrelo::Lumeta
