/*
 * Plays the card game Game_23: a round deals eight cards, four of them wanted in the slots in a
 * given order and the rest spare. WaitForDeal must come before any drag, as touches are blocked
 * until the cards lie. Cards are followed by object name, since the game's list of wanted cards
 * changes with the round. The tests cover three full rounds, play with two hands, and a deck cut
 * short.
 */
#include "games/game23/game23.h"

#include <set>

#include "engine/skeleton/skeleton.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Contains;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

class Game23Cards : public AppTest {
 protected:
  using Names = std::vector<std::string>;

  // Only launches and does not wait, so a test can still change the cards before they are dealt.
  void SetUp() override { Launch({.scene = "Game_23"}); }

  Game23Controller& Game() const { return The<Game23Controller>(); }
  Game23DragAndDrop& Touches() const { return The<Game23DragAndDrop>(); }
  // Indices count from 0 but the objects from 1: Slot(0) is "Slot1".
  static std::string Slot(int index) { return "Slot" + std::to_string(index + 1); }
  std::string Wanted(int index) const { return Game().WantedElements().at(index)->Object().Name(); }

  void WaitForDeal() {
    AdvanceUntil([this] { return !Touches().isTouchBlocked; }, 5s);
    Step(2);
  }

  void Fill(int slots) {
    for (int i = 0; i < slots; ++i) Drag(Wanted(i), Slot(i));
  }

  // Cards out of play stay in the scene at scale 0, so the scale decides, not whether the object
  // exists.
  static Names Showing() {
    Names names;
    for (const auto& card : FindAll<Card>()) {
      if (card->Object().Scale().x > 0) names.push_back(card->Object().Name());
    }
    return names;
  }

  // What shows, less what is wanted: 8 - 4 leaves 4 in a full round.
  Names Spare() const {
    Names names = Showing();
    for (const auto& card : Game().WantedElements()) std::erase(names, card->Object().Name());
    return names;
  }

  void ExpectAFreshDeal() {
    // A failed ASSERT leaves only this helper; the calling test goes on. The checks after it make
    // sure that a card used before brings nothing along from its earlier round, neither turn nor
    // order nor status.
    ASSERT_THAT(Showing(), SizeIs(8));
    for (const std::string& name : Showing()) {
      SCOPED_TRACE(name);
      const SceneObject& object = ObjectNamed(name);
      const auto& card = object.Require<CommonDraggableElement>();
      EXPECT_THAT(object.Position(), IsNear(card.GetInitPosition()));
      EXPECT_NEAR(object.Rotation(), card.GetInitRotation(), 0.01);
      EXPECT_EQ(card.GetInstalledStatus(), InstalledStatus::NotInstalled);
      EXPECT_FALSE(card.isReturning);
      EXPECT_EQ(Seen(name).order, 1);
      EXPECT_TRUE(object.Child(0).IsActive());
    }
  }
};

TEST_F(Game23Cards, ThreeRoundsAskForEveryCardOnceAndAnEarlierOneIsThenWrong) {
  std::set<std::string> asked;
  Names last;
  int returned = 0;
  for (int round = 0; round < 3; ++round) {
    WaitForDeal();
    ExpectAFreshDeal();
    for (const std::string& spare : Spare()) {
      // Looks for a card that was right in an earlier round and is spare now. One per round is
      // enough, hence the break below. The first round has none, as nothing has been asked yet.
      if (!asked.contains(spare)) continue;
      const Vec2 home = PositionOf(spare);
      for (int slot = 0; slot < 4; ++slot) {
        ForgetSounds();
        Drag(spare, Slot(slot));
        Advance(1.6s);
        EXPECT_THAT(SoundsPlayed(), Contains("wrong"));
        EXPECT_THAT(PositionOf(spare), IsNear(home));
      }
      ++returned;
      break;
    }
    last.clear();
    for (int i = 0; i < 4; ++i) {
      // The line of pictures must match the cards in order: a sprite "sun" asks for "sun-card".
      EXPECT_EQ(The<CardObjectives>()._objectives[i]->GetSprite().Name() + "-card", Wanted(i));
      asked.insert(Wanted(i));
      last.push_back(Wanted(i));
    }
    Fill(4);
  }
  // Three rounds of four make 12 names, and the set reaches that size only if no card was asked
  // for twice.
  EXPECT_THAT(asked, SizeIs(12));
  // Makes sure the check on earlier cards ran at least once and was not skipped in every round.
  EXPECT_GT(returned, 0);

  // The game ends on the full line, with the bunny leaping for joy before the pop-up.
  AdvanceUntil([] { return ObjectNamed("Rabbit").Require<Skeleton>().CurrentName() == "final"; },
               3s);
  EXPECT_FALSE(Logged("GAME FINISHED"));
  AdvanceUntil([this] { return Logged("GAME FINISHED"); }, 3s);
  EXPECT_THAT(Showing(), UnorderedElementsAreArray(last));
  for (int i = 0; i < 4; ++i) {
    EXPECT_THAT(PositionOf(last[i]), IsNear(PositionOf(Slot(i))));
    EXPECT_GT(ObjectNamed(last[i]).Scale().x, 1);
  }
}

TEST_F(Game23Cards, ASpareCardInOneHandLeavesWithTheRoundThatTheOtherHandEnds) {
  for (int round = 0; round < 3; ++round) {
    WaitForDeal();
    ExpectAFreshDeal();
    Fill(3);
    // The names are stored now, because WantedElements no longer tells them once the round is
    // over.
    const Names wanted = {Wanted(0), Wanted(1), Wanted(2), Wanted(3)};
    const std::string spare = Spare().front();
    Press(spare);
    // The spare card is held over a slot by the first finger while the second finger brings the
    // last wanted card and so ends the round.
    MoveTo(Slot(0));
    Press(Wanted(3), /*finger=*/1);
    // The later the round ends, the further the spare card has got with its shake and its flight.
    Step(round * 6);
    MoveTo(Slot(3), /*finger=*/1);
    Release(/*finger=*/1);

    Advance(0.9s);
    MoveTo(Slot(1));
    // The first finger has moved to Slot(1), but the card must not follow it: it has left to the
    // side with its round.
    EXPECT_GT(PositionOf(spare).x, 10);
    Release();
    Advance(0.5s);
    // The last round's cards come back onto the line as the game ends.
    EXPECT_THAT(Showing(), UnorderedElementsAreArray(round < 2 ? Names{} : wanted));
  }
  AdvanceUntil([this] { return Logged("GAME FINISHED"); }, 3s);
}

TEST_F(Game23Cards, AShortDeckWithTwinsIsStillPlayedToTheEnd) {
  // Both changes have to be made before the deal, which is still to come here. With two entries
  // left, two filled slots must end the game. The sun card now shares the type Teapot, and must be
  // missing from the spare cards expected below.
  Game()._cards.resize(2);
  ObjectNamed("sun-card").Require<Card>()._cardType = CardType::Teapot;
  WaitForDeal();
  EXPECT_THAT(Spare(), testing::UnorderedElementsAre("tree-card", "squirrel-card", "comb-card",
                                                     "burger-card"));
  Fill(2);
  AdvanceUntil([this] { return Logged("GAME FINISHED"); }, 3s);
}

}  // namespace
}  // namespace Korrelo::Lumeta
