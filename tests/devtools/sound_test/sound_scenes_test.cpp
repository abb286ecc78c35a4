/*
 * Taps through the AudioTest and GameTest scenes and checks that the menu melody is playing after
 * the change of scene, and that the game melody then replaces it instead of joining it.
 */
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::ElementsAre;
using SoundScenes = AppTest;

TEST_F(SoundScenes, TheirButtonsPlayBothMelodiesAndASound) {
  Launch({.scene = "AudioTest"});
  Tap("Menu melody");
  Tap("Go to the game");
  AdvanceUntilScene("GameTest");
  Step();
  EXPECT_THAT(SoundsPlaying(), ElementsAre("menu-melody"));

  Tap("Game melody");
  EXPECT_THAT(SoundsPlaying(), ElementsAre("game-melody"));
  Tap("Menu melody");
  Tap("Random sound");
  EXPECT_THAT(SoundsPlayed(), ElementsAre("menu-melody", "game-melody", testing::_));
}

}  // namespace
}  // namespace Korrelo::Lumeta
