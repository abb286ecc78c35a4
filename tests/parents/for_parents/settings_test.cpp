/*
 * Works the switches and buttons of the settings page and checks their effect on the sound mixer,
 * the screen and the theme. Sound is judged by the mixer's loudest peak, so a test shows what can
 * be heard and not just what is stored. A switch in its pressed state is off.
 */
#include "app/sound/audio_manager.h"
#include "app/sound/background_music.h"
#include "app/sound/sound_effect.h"
#include "app/ui_kit/state_button.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_manager.h"
#include "menu/theme/thematic_event_settings.h"
#include "menu/theme/thematic_mode.h"
#include "parents/for_parents/scene.h"
#include "tests/parents/for_parents/for_parents_test.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kSilence = 0.001f;

class ForParentsSettingsPage : public ForParentsTest {
 protected:
  void OpenSettings() {
    Enter();
    GoTo("Settings");
  }

  static bool IsPressed(const char* button) {
    return ObjectNamed(button).Require<StateButton>().IsPressedState();
  }

  // Once all earlier effects have died away.
  bool IsHeard(const std::function<void()>& play) {
    // The wait lets older sounds end, and the first TakePeak() throws away the peak gathered so
    // far, so the second one measures only what play() started.
    Advance(3s);
    Mixer::TakePeak();
    play();
    Advance(500ms);
    return Mixer::TakePeak() > kSilence;
  }

  void ExpectEffectsHeard(bool heard) {
    // Four ways to play an effect, one after another, as the switch has to rule over each of them.
    const AudioClip clip("sounds/pop");
    EXPECT_EQ(IsHeard([&] { SoundManager::PlaySound(clip); }), heard);
    EXPECT_EQ(IsHeard([&] { SoundManager::PlayInterfaceSound(clip); }), heard);
    EXPECT_EQ(
        IsHeard([&] { SoundEffect::PlaySound(*AudioManager::audioController, clip, 1, false); }),
        heard);
    EXPECT_EQ(IsHeard([&] { ObjectNamed("Pages").Add<AudioSource>().PlayOverlapping(clip); }),
              heard);
  }

  bool IsMusicHeard() {
    return IsHeard([] { BackgroundMusic::PlayMainMenuBackgroundMusic("sounds/menu-melody"); });
  }
};

TEST_F(ForParentsSettingsPage, EachSwitchSilencesAllOfItsKindAndNothingElse) {
  OpenSettings();
  // A looping sound that is already playing when the switch is tapped, so the switch must silence
  // running sounds as well as new ones.
  auto& hum = ObjectNamed("Pages").Add<AudioSource>();
  hum.clip = AudioClip("sounds/bell");
  hum.loop = true;
  hum.Play();
  Tap("SoundSwitch");
  ExpectEffectsHeard(false);
  // Stopped here because it would be heard again once the switch is back on, and the last checks
  // would pass without any effect.
  hum.Stop();
  EXPECT_TRUE(IsMusicHeard());

  Tap("MusicSwitch");
  EXPECT_FALSE(IsMusicHeard());
  Tap("SoundSwitch");
  ExpectEffectsHeard(true);
}

TEST_F(ForParentsSettingsPage, TheSwitchesSurviveARestart) {
  EarlierRun([this] {
    OpenSettings();
    Tap("MusicSwitch");
    Tap("SoundSwitch");
  });
  Launch();
  AdvanceUntilScene("Onboarding");
  // The silence must hold from the launch on, before the settings page is opened.
  EXPECT_LT(Mixer::TakePeak(), kSilence);

  Revisit();
  GoTo("Settings");
  EXPECT_TRUE(IsPressed("MusicSwitch") && IsPressed("SoundSwitch"));
  EXPECT_LT(Seen("MusicSwitch/Knob").position.x, Seen("MusicSwitch").position.x);
  ExpectEffectsHeard(false);
  EXPECT_FALSE(IsMusicHeard());

  Tap("MusicSwitch");
  EXPECT_TRUE(IsMusicHeard());
}

TEST_F(ForParentsSettingsPage, TheOrientationButtonsTurnTheScreenAndFollowIt) {
  OpenSettings();
  Resize({800, 1280});
  Step(5);
  EXPECT_TRUE(IsPressed("Vertical"));

  TapAndWait("Horizontal");
  EXPECT_TRUE(Screen::IsLandscape());
  // A second tap on the same button must leave it pressed and not turn it back.
  TapAndWait("Horizontal");
  EXPECT_TRUE(IsPressed("Horizontal") && !IsPressed("Vertical"));
  TapAndWait("Vertical");
  EXPECT_FALSE(Screen::IsLandscape());
}

TEST_F(ForParentsSettingsPage, TheRowsFollowTheSettings) {
  OpenSettings();
  EXPECT_FALSE(IsActive("ThemeRow"));
  Tap("NotificationsRow");
  EXPECT_EQ(Outbox("settings").size(), 1);

  // Changed before Revisit(), since the rows are built along with the scene.
  ForParents::Settings()->HasSFXSwitch = false;
  ForParents::Settings()->ThematicEventSettings = std::make_shared<ThematicEventSettings>(
      ThematicEventSettings{._toggleLabel = "Snow", ._isDisableEventByDate = false});
  Revisit();
  GoTo("Settings");
  EXPECT_FALSE(IsActive("SoundsRow"));
  EXPECT_EQ(Seen("ThemeRow/Label").text, "Snow");
  EXPECT_TRUE(IsPressed("ThemeSwitch"));
  // The theme starts switched off, so this tap turns it on.
  Tap("ThemeSwitch");
  EXPECT_TRUE(ThematicMode::IsThematicModeEnabled());
}

}  // namespace
}  // namespace Korrelo::Lumeta
