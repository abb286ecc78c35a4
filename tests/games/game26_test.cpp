/*
 * Plays Game_26, where a starry, a dotted and a striped chair are each given the thing of their
 * own pattern in three rounds: cushions, toys and hats. PlayRound plays whichever kind is on the
 * shelf and returns it, so the same helper serves for the fixed and the shuffled order.
 */
#include "games/game26/game26.h"

#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::UnorderedElementsAre;

class Game26 : public AppTest {
 protected:
  // Gives every chair its thing, and tells what kind the round brought.
  std::string PlayRound() {
    Advance(2.5s);
    const std::string first = The<CommonShelfController>().GetHeighestShelfItem().at(0)->Name();
    // Cuts off the pattern: "dotted-toy" gives "toy". Without a dash, find returns npos, which
    // becomes 0 when 1 is added, and the whole name is kept.
    const std::string kind = first.substr(first.find('-') + 1);
    for (const std::string pattern : {"starry", "dotted", "striped"}) {
      Drag(pattern + "-" + kind, pattern + "-chair");
      Advance(0.8s);
      // Only x is compared, as the things pile up on a chair at different heights.
      EXPECT_NEAR(PositionOf(pattern + "-" + kind).x, PositionOf(pattern + "-chair").x, 0.01f);
    }
    return kind;
  }

  // Inside braces the calls are made from left to right, so the list is in the order of play.
  std::vector<std::string> PlayThreeRounds() { return {PlayRound(), PlayRound(), PlayRound()}; }
};

TEST_F(Game26, EachChairTakesItsCushionThenItsToyThenItsHat) {
  Launch({.scene = "Game_26"});
  EXPECT_THAT(PlayThreeRounds(), ElementsAre("cushion", "toy", "hat"));
  EXPECT_GT(PositionOf("dotted-toy").y, PositionOf("dotted-cushion").y);
  EXPECT_GT(PositionOf("dotted-hat").y, PositionOf("dotted-toy").y);

  The<Game26Controller>().StartHint();  // There is no round left to take one from.
  AdvanceUntil([this] { return IsActive("FinalPanel"); }, 3s);
}

TEST_F(Game26, AChairOfAnotherPatternSendsTheThingHome) {
  Launch({.scene = "Game_26"});
  Advance(2.5s);
  const Vec2 home = PositionOf("dotted-cushion");
  Drag("dotted-cushion", "striped-chair");
  Advance(2s);
  EXPECT_THAT(PositionOf("dotted-cushion"), IsNear(home));
  EXPECT_THAT(SoundsPlayed(), Contains("wrong"));
}

TEST_F(Game26, ShuffledRoundsKeepTheirChairs) {
  Owner test;
  // Subscribed before Launch, because the scene loads there and the flag has to be set before the
  // rounds are put in order. Scenes without this controller are passed over.
  Scenes::loaded.Subscribe(test, [](Scene&) {
    if (auto* game = FindFirst<Game26Controller>()) game->_shuffleIterations = true;
  });
  // The seed is fixed because a shuffle of three may also return the old order, one time in six if
  // all are equally likely, and the last expectation would then fail by chance.
  Launch({.scene = "Game_26", .seed = 2});
  const std::vector<std::string> rounds = PlayThreeRounds();
  EXPECT_THAT(rounds, UnorderedElementsAre("cushion", "toy", "hat"));
  EXPECT_THAT(rounds, Not(ElementsAre("cushion", "toy", "hat")));
}

}  // namespace
}  // namespace Korrelo::Lumeta
