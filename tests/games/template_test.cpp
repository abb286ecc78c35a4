/*
 * Launches the scene "Game_X" and checks that a tap after half a second is refused, that two keys
 * each play their sound, and that the second toy, not the first, ends the game.
 */
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::ElementsAre;
using TemplateGame = AppTest;

TEST_F(TemplateGame, RefusesTouchesAtFirstAndEndsWithTheSecondToy) {
  Launch({.scene = "Game_X"});
  Advance(500ms);
  Tap("duck");
  EXPECT_TRUE(Logged("TOUCH BLOCKED"));

  Advance(1s);
  ForgetSounds();
  for (const char letter : {'Q', 'R'}) PressKey(Key{letter});
  EXPECT_THAT(SoundsPlayed(), ElementsAre("click", "wrong"));

  Drag("duck", "duck-outline");
  EXPECT_FALSE(IsActive("FinalPanel"));
  Drag("car", "car-outline");
  EXPECT_TRUE(IsActive("FinalPanel"));
}

}  // namespace
}  // namespace Korrelo::Lumeta
