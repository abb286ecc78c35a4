/*
 * Plays Game_22, where a round brings one to three animals and three plates with one, two and
 * three pieces; the plate with a piece for each animal is the right one. StartWith loads the scene
 * until the first round has the wanted number of animals. Plate and Piece stay with that first
 * round, while Game().slots moves on to the current one, which matters in tests that run past a
 * meal.
 */
#include "games/game22/game22.h"

#include "games/game22/custom_draggable_element.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Contains;

class Game22 : public AppTest {
 protected:
  void StartWith(int animals) {
    Launch({.scene = "Game_22"});
    // The count must be one the scene can bring, else this never ends. std::ssize gives a signed
    // size, so it compares cleanly with the int.
    while (std::ssize(Game().slots) != animals) {
      Scenes::Load("Game_22");
      Step(2);
    }
    Advance(1500ms);
  }

  Game22Controller& Game() { return The<Game22Controller>(); }
  // A slot is a mouth; the skeleton that plays the animations sits on its parent.
  SceneObject& Animal() { return *Game().slots.front()->Parent(); }
  std::string Animation() { return Animal().Require<Skeleton>().CurrentName(); }

  // Of the first round.
  SceneObject& Plate(int pieces) {
    // Relies on the plates being listed by their number of pieces: the one with 2 is at index 1.
    // Any count other than 1 to 3 makes at() throw.
    return Game()._iterations.front()._draggableElements.at(pieces - 1)->Object();
  }
  SpriteRenderer& Piece(int pieces, int index = 0) {
    return *Plate(pieces).Require<CustomDraggableElement>()._draggableElementChildren.at(index);
  }
};

class Game22Meal : public Game22, public testing::WithParamInterface<int> {};

TEST_P(Game22Meal, EachAnimalGetsOnePieceOfThePlateThatMatches) {
  const int count = GetParam();
  StartWith(count);
  // Copied, because the game's own list holds the next round's mouths after the meal, and both are
  // compared below.
  const Game22Controller::Slots mouths = Game().slots;
  // Dropped on the last mouth only, yet every animal must get its piece.
  Drag(Plate(count), mouths.back());
  Advance(700ms);
  EXPECT_EQ(Animation(), "eating");
  EXPECT_THAT(Plate(count).Position(),
              IsNear((count == 1 ? mouths[0] : Game()._topPosition)->Position()));
  for (int i = 0; i < count; ++i) {
    EXPECT_THAT(Piece(count, i).Object().Position(), IsNear(mouths[i]->Position()));
  }

  Advance(4s);
  EXPECT_FALSE(mouths[0]->IsActiveInTree());
  EXPECT_TRUE(Game().slots[0]->IsActiveInTree());
  EXPECT_EQ(FindAll<CommonDraggableElement>().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(OneToThree, Game22Meal, testing::Values(1, 2, 3));

TEST_F(Game22, TheAnimalsGrowToTheirSizeWithoutOvershootingIt) {
  // Launched directly, since StartWith would let 1.5 s pass and the growing would be missed.
  Launch({.scene = "Game_22"});
  const Ref animal = Game()._iterations.front()._animalSkeletonManagers.front()->Object();
  float largest = 0;
  // The maximum is taken before each step. Equal to 1 means two things: the full size was reached,
  // and no frame went beyond it.
  for (int frame = 0; frame < 60; ++frame, Step()) largest = std::max(largest, animal->Scale().x);
  EXPECT_FLOAT_EQ(largest, 1);
}

TEST_F(Game22, AWrongPlateGoesHomeWithoutDisturbingTheNextOneHeld) {
  StartWith(2);
  const Vec2 home = Plate(3).Position();
  Drag(Plate(3), Game().slots[0]);
  // The piece's order follows its plate: 99 just after the drop, 50 on the flight home, 5 at its
  // place, and 100 for the plate in the hand. The later press of Plate(1) must not mix these up.
  EXPECT_EQ(Piece(3).Order(), 99);
  Advance(300ms);
  EXPECT_EQ(Animation(), "wrong");
  EXPECT_EQ(Piece(3).Order(), 50);

  Press(Plate(1));
  Advance(2s);
  EXPECT_EQ(Animation(), "idle");
  EXPECT_THAT(Plate(3).Position(), IsNear(home));
  EXPECT_EQ(Piece(3).Order(), 5);
  EXPECT_EQ(Piece(1).Order(), 100);
}

TEST_F(Game22, TheShelfTakesAlongAPlateThatWasStillFlyingHome) {
  StartWith(3);
  // The local position is kept, because the shelf itself moves away and world positions move with
  // it.
  const Vec2 place = Plate(1).LocalPosition();
  Drag(Plate(1), Game().slots[2]);
  // Taken at once, so the meal begins while Plate(1) is still in flight. Its flight must end at
  // its place on the shelf, not at the spot where the shelf used to be.
  Press(Plate(3));
  MoveTo(Game().slots[0]);
  Release();
  Advance(2500ms);
  EXPECT_LT(PositionOf("Table").y, -7);
  EXPECT_THAT(Plate(1).LocalPosition(), IsNear(place));
}

TEST_F(Game22, TapsInterruptNeitherAReactionNorAMeal) {
  StartWith(1);
  const std::string voice = Animal().Require<AnimalAnimationManager>()._tapSound.Name();
  Tap(Game().slots[0]);
  Advance(300ms);
  Tap(Game().slots[0]);
  EXPECT_EQ(Animation(), "tap");

  // The meal begins before the reaction's time is up.
  Drag(Plate(1), Game().slots[0]);
  // Long enough for the end of the tap reaction to come due; it must not put the animal back to
  // "idle" in the middle of its meal. Of the three taps only the first may have made a sound.
  Advance(1s);
  Tap(Game().slots[0]);
  Step(2);
  EXPECT_EQ(Animation(), "eating");
  EXPECT_THAT(SoundsPlayed(), Contains(voice).Times(1));
}

TEST_F(Game22, TheHostKeepsClearOfThePlayAndTakesTheMiddleWhenTheLastGuestsHaveGone) {
  StartWith(3);
  SceneObject& host = ObjectNamed("Korrelo");
  const Vec2 corner = host.Position();
  const Rect seen = host.Require<Skeleton>().Bounds();
  // Whole on the narrowest screen, which shows 14.4 by 10.8 units.
  EXPECT_TRUE(Rect::Around({0, 0}, {14.4f, 10.8f}).Contains(seen.min));
  EXPECT_TRUE(Rect::Around({0, 0}, {14.4f, 10.8f}).Contains(seen.max));
  for (const auto& plate : Game()._iterations.front()._draggableElements) {
    EXPECT_FALSE(seen.Overlaps(plate->Object().Require<SpriteRenderer>().Bounds()))
        << plate->Object().Name();
  }
  for (const auto& mouth : Game().slots) {
    EXPECT_FALSE(seen.Overlaps(mouth->Parent()->Require<Skeleton>().Bounds()));
  }

  // He is puzzled by a plate that does not feed them all, and glad of one that does.
  const Skeleton& looks = host.Require<Skeleton>();
  Drag(Plate(1), Game().slots[0]);
  Step(2);
  EXPECT_EQ(looks.CurrentName(), "wrong");
  Advance(2s);

  const std::size_t rounds = Game()._iterations.size();
  for (std::size_t round = 0; round < rounds; ++round) {
    EXPECT_THAT(host.Position(), IsNear(corner)) << round;
    // The list is empty while no plate can be chosen, so this waits for the round to be ready. Its
    // first entry is then the plate that feeds everyone.
    AdvanceUntil([this] { return !Game().ChooseDraggableElement().empty(); });
    Advance(1500ms);
    Drag(*Game().ChooseDraggableElement().front(), Game().slots.back());
    Step(2);
    EXPECT_EQ(looks.CurrentName(), "right") << round;
    // After the last round the wait is left out, so that the panel's opening is caught below and
    // the host is looked at right then.
    if (round + 1 < rounds) Advance(5s);
  }
  AdvanceUntil([this] { return IsActive("FinalPanel"); }, 10s);
  EXPECT_THAT(host.Position(), IsNear(Vec2(0, -1.55f)));
  EXPECT_EQ(looks.CurrentName(), "final");
}

}  // namespace
}  // namespace Korrelo::Lumeta
