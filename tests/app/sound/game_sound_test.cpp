/*
 * Checks what the player hears as scenes change: background music, effects chosen by scene,
 * delayed sounds and the music volume under the parental gate. The name of the open scene decides
 * which effect table comes first, so the tests pick their scene names with care.
 */
#include "app/game_number/game_number.h"
#include "app/seams/parental_gate_state.h"
#include "app/sound/common_audio_controller.h"
#include "app/sound/sfx_controller.h"
#include "app/sound/volume_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/resources.h"
#include "tests/app/sound/sound_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameSound : public SoundTest {
 protected:
  // Sounds from before the scene opened are forgotten, so that SoundsPlayed() afterwards lists
  // just what this scene played.
  void OpenGame(const std::string& name) {
    Open([](Scene& scene) { scene.AddObject("Sound").Add<SFXController>(); }, name);
    ForgetSounds();
  }
};

TEST_F(GameSound, TheMenuMelodyWaitsDuringAGameAndGoesOnFromThere) {
  BackgroundMusic::PlayMainMenuBackgroundMusic("sounds/menu-melody");
  const auto& menu = The<AudioSource>();
  Advance(3s);
  OpenGame("Game_1");
  Advance(5s);
  BackgroundMusic::PlayGameBackgroundMusic(_bell);
  EXPECT_THAT(SoundsPlaying(), ElementsAre("game-melody"));

  BackgroundMusic::PlayMainMenuBackgroundMusic("sounds/menu-melody");
  EXPECT_THAT(SoundsPlaying(), ElementsAre("menu-melody"));
  // The menu music had played 3 seconds when the game opened. The 5 seconds spent in the game do
  // not count, so it resumes at 3 and not at 8 or 0.
  EXPECT_NEAR(menu.PlayedSeconds(), 3, 0.1f);

  BackgroundMusic::PlayMainMenuBackgroundMusic(_bell);
  EXPECT_THAT(SoundsPlaying(), ElementsAre("bell"));
}

TEST_F(GameSound, TheGateLowersTheMusicUnlessItIsMuted) {
  // Static, because the lambda below captures nothing and may be called after this function has
  // returned.
  static bool isShown = true;
  TheParentalGateState().IsPopupShown = [] { return isShown; };
  Open().AddObject("Volume").Add<VolumeController>();
  Step();
  EXPECT_EQ(Controller().MusicVolume(), 0.3f);
  isShown = false;
  Step();
  EXPECT_EQ(Controller().MusicVolume(), 1);

  BackgroundMusic::MuteBackgroundMusic(true);
  isShown = true;
  Step();
  // Once the music is muted, the gate no longer touches the volume: it stays 1 although the popup
  // is shown again.
  EXPECT_EQ(Controller().MusicVolume(), 1);
}

TEST_F(GameSound, AGamesOwnTableGoesBeforeTheSharedOne) {
  Resources<SFXData>::Register("SFXData", [this] {
    return SFXData{{{SFXType::Correct, _pop}},
                   {{"eat", _pop}},
                   {{{{SFXType::Correct, _bell}}, {{"eat", _meow}}},
                    {{{SFXType::Wrong, _bell}}, {{"Eat", _meow}}}}};
  });
  // Game_1 finds both sounds in the first table of its own. Game_2 has a table, but with Wrong and
  // "Eat" instead of Correct and "eat", and names are case-sensitive, so both fall back to the
  // shared pop. Game_3 lies past the last table and "Test" has no number, so they use the shared
  // sounds too.
  const std::pair<const char*, std::vector<std::string>> cases[] = {{"Game_1", {"bell", "meow"}},
                                                                    {"Game_2", {"pop", "pop"}},
                                                                    {"Game_3", {"pop", "pop"}},
                                                                    {"Test", {"pop", "pop"}}};
  for (const auto& [scene, sounds] : cases) {
    OpenGame(scene);
    SFXController::PlaySFX(SFXType::Correct);
    SFXController::PlaySFX("eat");
    EXPECT_EQ(SoundsPlayed(), sounds) << scene;
  }
}

TEST_F(GameSound, TheShippedTablesAreTheSoundFoldersAndAMissingEffectIsOneFault) {
  SFXController::PlaySFX("end");
  EXPECT_THAT(SoundsPlayed(), IsEmpty()) << "the scene has no controller";

  OpenGame("Game_1");
  for (const SFXType type :
       {SFXType::Appear, SFXType::Grab, SFXType::Correct, SFXType::Wrong, SFXType::Click}) {
    SFXController::PlaySFX(type);
  }
  for (const char* name : {"end", "no-such", "no-such", "return"}) SFXController::PlaySFX(name);
  EXPECT_THAT(SoundsPlayed(),
              ElementsAre("appear", "grab", "correct", "wrong", "click", "end", "return"));
  EXPECT_TRUE(Logged("Audio is not ready. Please restart game from initial scene."));
  // The missing name is requested twice above, yet the whole test may raise just one fault.
  ExpectFaults(1);
}

TEST_F(GameSound, ADelayedSoundComesOnTimeOrGoesWithItsScene) {
  Open().AddObject("Sound").Add<CommonAudioController>();
  CommonAudioController::PlaySound(_pop, 0.5f);
  CommonAudioController::PlaySound(_bell, 2);
  CommonAudioController::PlaySound({}, 0.5f);
  EXPECT_TRUE(Logged("[CommonAudioController] Audio clip is null"));
  Advance(450ms);
  EXPECT_THAT(SoundsPlayed(), IsEmpty());
  Advance(100ms);
  EXPECT_THAT(SoundsPlayed(), ElementsAre("pop"));

  // The bell is still due at 2 seconds when its scene is left, and it never sounds. The meow is
  // asked for in a scene without the controller and is dropped as well. The 3 seconds below run
  // past both times.
  Open();
  CommonAudioController::PlaySound(_meow, 0.5f);
  Advance(3s);
  EXPECT_THAT(SoundsPlayed(), ElementsAre("pop"));
}

TEST(GameNumber, IsTheIntegerAfterTheFirstUnderscore) {
  const std::pair<const char*, int> cases[] = {{"Game_7", 7},    {"Game_30_old", 30},
                                               {"MainMenu", -1}, {"Game_", -1},
                                               {"Game_7b", -1},  {"Game_99999999999", -1}};
  // The part after the first underscore, up to the next one or the end, has to be a number as a
  // whole, so "Game_7b" gives -1. So does 99999999999, which does not fit an int.
  for (const auto& [name, number] : cases) EXPECT_EQ(GameNumberOf(name), number) << name;
}

}  // namespace
}  // namespace Korrelo::Lumeta
