/*
 * Checks the way from launch to the first real scene. FirstStart runs the whole app with its
 * intro, while Starting adds the StartUp component to a test scene and replaces the services it
 * calls. The load can be held back by a version check or by a next scene that is not yet
 * determined, and the tests let time pass to prove that it waits.
 */
#include "app/startup/start_up.h"

#include <stdexcept>

#include "app/seams/start_up_services.h"
#include "app/sound/background_music.h"
#include "app/startup/interval.h"
#include "app/storage/app_preferences.h"
#include "app/transition/scene_transition.h"
#include "engine/audio/sound_manager.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/ui/image.h"
#include "platform/desktop/desktop_services.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

using FirstStart = AppTest;

TEST_F(FirstStart, TheIntroPlaysAndFadesThroughWhiteIntoTheOnboarding) {
  Launch();
  Advance(3s);
  EXPECT_EQ(SceneName(), "StartUp");
  EXPECT_THAT(SoundsPlayed(), IsSupersetOf({"bg", "intro-music", "hop", "sparkle"}));
  EXPECT_TRUE(Input::MultiTouch());

  AdvanceUntilScene("Onboarding", 2s);
  EXPECT_EQ(SceneTransition::_instance().imageForTransition()->GetColor(), kWhite);
  EXPECT_EQ(FindAll<SceneTransition>().size(), 1);
  EXPECT_TRUE(Logged("Build number: "));
}

TEST_F(FirstStart, ASceneAskedForOpensWithoutTheIntroButWithTheStoredVolumes) {
  // The volumes have to be stored before the launch, because that is when they are applied. The
  // one effects volume of 0.5 sets both the sound and the interface volume, and a music volume of
  // 0 also counts as muted.
  EarlierRun([] {
    AppPreferences::SetFloat(AppSection::Core, AppStorageKey::MusicVolume, 0);
    AppPreferences::SetFloat(AppSection::Core, AppStorageKey::SfxVolume, 0.5f);
  });
  Launch({.scene = "Garden"});

  EXPECT_THAT(SoundsPlayed(), Not(Contains("intro-music")));
  EXPECT_TRUE(BackgroundMusic::IsBackgroundMusicMuted());
  EXPECT_EQ(SoundManager::GlobalMusicVolume(), 0);
  EXPECT_EQ(SoundManager::GlobalSoundVolume(), 0.5f);
  EXPECT_EQ(SoundManager::GlobalInterfaceVolume(), 0.5f);
}

// The component alone, with the services above it played by the test.
class Starting : public EngineTest {
 protected:
  Starting() {
    Scenes::Register("MainMenu", [](Scene&) {});
    // With the onboarding already shown, the component goes on to "MainMenu", which is registered
    // above so that it can be opened.
    TheStartUpServices().IsOnboardingShown = [] { return true; };
    // The lambda reads versionCheck when it is called, so a test can put a fresh one in place
    // before it opens its scene.
    TheStartUpServices().ValidateAppVersionAsync = [this](CancelToken token) {
      return versionCheck.Result(token);
    };
  }

  // Returns the component so that a test can set further fields while the scene is still being
  // built.
  static StartUp& AddStartUp(Scene& scene) {
    auto& startUp = scene.AddObject("StartUp").Add<StartUp>();
    startUp.skeletonDataAsset = "intro/intro";
    return startUp;
  }

  Completion<> versionCheck;
};

TEST_F(Starting, TheLanguageFollowsTheDevice) {
  // The region is ignored, so "de-AT" gives German. The unknown "xx" expects the Tagalog of the
  // row before it, so the order of the rows matters.
  constexpr std::pair<const char*, const char*> kCases[] = {
      {"de-AT", "German"}, {"sh", "Croatian"}, {"fil-PH", "Tagalog"}, {"xx", "Tagalog"}};
  for (const auto& [locale, language] : kCases) {
    Profile().locale = locale;
    Open(AddStartUp);
    EXPECT_EQ(Localization::CurrentLanguage(), language) << locale;
  }
}

TEST_F(Starting, AServiceThatIsThereIsNotMadeAgain) {
  int made = 0;
  ReminderSettings reminders;
  TheStartUpServices().AddShelfData = [&](SceneObject&) { ++made; };
  TheStartUpServices().AddRateUs = [&](SceneObject&) { made += 10; };
  TheStartUpServices().AddNotificationController =
      [&](SceneObject&, const ReminderSettings& settings) { reminders = settings; };
  Open([](Scene& scene) {
    scene.AddObject("[Shelf Data Controller]");
    scene.AddObject("[Rate Us Controller]");
    AddStartUp(scene).repeatNotificationInterval = "1.2.3.4";
  });

  // The hooks add 1 and 10, so the sum tells them apart: 10 means that AddRateUs ran once and
  // AddShelfData not at all.
  EXPECT_EQ(made, 10);
  EXPECT_TRUE(reminders.registerOnStart);
  EXPECT_EQ(reminders.firstTimer, TimerStruct{.days = 3});
  // The extra parentheses are needed because braces do not protect commas in a macro argument.
  EXPECT_EQ(reminders.repeatTimer, (TimerStruct{1, 2, 3, 4}));
}

TEST_F(Starting, OnlyAnIntervalOfFourPartsIsComplainedOf) {
  // A wrong number of parts fails silently. "3.0.0." below does have four parts, the last of them
  // empty, so it is reported like a letter or a number that is too large.
  for (const char* text : {"", "3.0.0", "3.0.0.0.0"}) EXPECT_FALSE(ParseInterval(text, "first"));
  EXPECT_FALSE(Logged("not correct entry"));
  for (const char* text : {"3.x.0.0", "3.0.0.", "99999999999.0.0.0"}) {
    EXPECT_FALSE(ParseInterval(text, "first"));
  }
  EXPECT_EQ(TimesLogged("not correct entry first"), 3);
}

TEST_F(Starting, TheLoadWaitsUntilTheNextSceneIsDetermined) {
  Scenes::Register("Other", [](Scene&) {});
  Open([](Scene& scene) { AddStartUp(scene)._waitForNextSceneIdIsDetermined = true; });
  Advance(10s);

  // The scene is chosen before the flag is set, since the flag releases the load.
  The<StartUp>().sceneToLoad = "Other";
  The<StartUp>().NextSceneDeterminition.Set(true);
  AdvanceUntilScene("Other", 1s);
}

TEST_F(Starting, TheVersionCheckHoldsTheLoadUntilItEndsInWhateverWay) {
  for (const bool fails : {false, true}) {
    // A new, unfinished check for each pass; the one from the first pass has already ended and
    // would not hold the load.
    versionCheck = {};
    Open([](Scene& scene) { AddStartUp(scene)._forceUpdateEnabled = true; });
    Advance(10s);
    EXPECT_EQ(SceneName(), "Test");

    fails ? versionCheck.Fail(std::make_exception_ptr(std::runtime_error("no answer")))
          : versionCheck.Set();
    // A failed check lets the load go ahead just like a successful one, and the difference shows
    // only in the log.
    AdvanceUntilScene("MainMenu", 100ms);
  }
  EXPECT_EQ(TimesLogged("is checked, try loading scene: MainMenu"), 1);
  EXPECT_EQ(TimesLogged("no answer"), 1);
  EXPECT_THAT(SoundsPlayed(), Not(Contains("scene_transition")));
}

}  // namespace
}  // namespace Korrelo::Lumeta
