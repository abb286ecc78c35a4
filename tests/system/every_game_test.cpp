// What must hold for each game in the table, whatever its rules.

#include <cstdlib>

#include "launcher/game_table.h"
#include "tests/support/app_test.h"
#include "tools/players/hint_follower.h"
#include "tools/players/toddler.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Each;
using testing::EndsWith;
using testing::IsEmpty;

constexpr IVec2 kScreens[] = {{2048, 1536}, {1920, 1080}, {2400, 1080}};

struct Play {
  std::string game;
  int variant;  // Picks the screen, and is the seed.
};

std::vector<Play> EachGame(int variants) {
  std::vector<Play> plays;
  for (const GameScene& game : GameScenes()) {
    for (int variant = 0; variant < variants; ++variant) plays.push_back({game.name, variant});
  }
  return plays;
}

// More seeds for a longer hunt: LUMETA_TODDLER_SEEDS=50 ./check -R Toddler
int ToddlerSeeds() {
  const char* seeds = std::getenv("LUMETA_TODDLER_SEEDS");
  return seeds ? std::atoi(seeds) : 2;
}

// The game comes last, so that ./check -R 'Game_7$' runs all of its plays.
std::string NameOf(const testing::TestParamInfo<Play>& info) {
  return "Run" + std::to_string(info.param.variant) + "_" + info.param.game;
}

class GameTest : public AppTest, public testing::WithParamInterface<Play> {
 protected:
  void SetUp() override {
    const auto& [game, variant] = GetParam();
    Launch({.scene = game, .screen = kScreens[variant % std::size(kScreens)], .seed = variant + 1});
  }

  void ExpectToFinishByHints() {
    ASSERT_EQ(HintFollower(GetDriver()).PlayToEnd(), std::nullopt);
    AdvanceUntilScene("MainMenu", 15s);
  }

  // Until it has done that many things, or happens to finish the game.
  void LetToddlerPlay(Toddler& toddler, int deeds) {
    for (int deed = 0; deed < deeds && !IsGameOver(); ++deed) toddler.Act();
  }
};

class HintedGame : public GameTest {};
class ToddlersGame : public GameTest {};

TEST_P(HintedGame, IsFinishedByDoingWhatTheHandShows) { ExpectToFinishByHints(); }

TEST_P(ToddlersGame, CanStillBeFinished) {
  Toddler toddler(GetDriver(), GetParam().variant);
  for (int bout = 0; bout < 4 && !IsGameOver(); ++bout) {
    LetToddlerPlay(toddler, 15 + 15 * (GetParam().variant % 4));
    toddler.LetGo();
    // Items are out of place for a moment whenever a game brings new ones.
    Advance(2s);
    for (int waits = 0; waits < 12 && !IsGameOver() && !ItemsOutOfOrder().empty(); ++waits)
      Advance(1s);
    if (!IsGameOver()) ASSERT_THAT(ItemsOutOfOrder(), IsEmpty());
  }
  if (!IsGameOver()) ExpectToFinishByHints();
}

TEST_P(ToddlersGame, IsLeftCleanlyAtAnyMoment) {
  Toddler toddler(GetDriver(), 1000 + GetParam().variant);
  Advance(1s);
  LetToddlerPlay(toddler, 20 + 37 * GetParam().variant % 120);
  PressBack();
  AdvanceUntilScene("MainMenu", 3s);
  toddler.LetGo();
  Advance(6s);  // Effects that have begun ring out.
  EXPECT_THAT(SoundsPlaying(), Each(EndsWith("-melody")));
}

INSTANTIATE_TEST_SUITE_P(Every, HintedGame, testing::ValuesIn(EachGame(std::size(kScreens))),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(Every, ToddlersGame, testing::ValuesIn(EachGame(ToddlerSeeds())), NameOf);

}  // namespace
}  // namespace Korrelo::Lumeta
