/*
 * Opens the developer console by key in a launched app, taps its actions and looks at what they
 * leave behind in files, language and log. Production builds are checked to offer none of it.
 */
#include "devtools/console/localization_checker.h"
#include "engine/console/debug_console.h"
#include "engine/device/disk.h"
#include "engine/device/prefs.h"
#include "engine/localization/localization.h"
#include "tests/environment/test_build_flags.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

class Console : public AppTest {
 protected:
  // The flags are set before Launch, so that the app already starts as a development build.
  void StartDevelopmentBuild(const std::string& scene = "Garden") {
    TestBuildFlags().isProduction = false;
    TestBuildFlags().isEditor = true;
    Launch({.scene = scene});
  }

  // The panel has to close by itself once an action is chosen.
  void Choose(const char* action) {
    PressKey(Key{'C'});
    Tap(action);
    EXPECT_FALSE(IsActive("ConsolePanel"));
  }
};

TEST_F(Console, AProductionBuildHasNoToolsAtAll) {
  Launch({.scene = "Garden"});
  Scenes::Active().AddObject("Checker").Add<LocalizationChecker>();
  PressKey(Key{'C'});
  EXPECT_THAT(DebugConsole::ActionTitles(), testing::IsEmpty());
  EXPECT_FALSE(IsActive("ConsolePanel"));
  // The checker switches its own object off when the build is a production one.
  EXPECT_FALSE(IsActive("Checker"));
}

TEST_F(Console, ResetForgetsThePreferencesButNotTheFiles) {
  // All of this belongs to a run that is over before the checks below, so they see what really
  // reached the disk.
  EarlierRun([this] {
    Prefs::SetInt("onboarding_was_shown", 1);
    Disk().Write(Disk().PersistentFolder() + "/drawing.png", "keep");
    StartDevelopmentBuild("MainMenu");
    PressKey(Key{'C'});
    Tap("Reset data and close app");
    EXPECT_TRUE(HasQuit());
    EXPECT_THAT(DebugConsole::ActionTitles(), testing::IsEmpty());
  });
  // A JSON object without a colon holds no entry. A missing file is read as empty text and passes
  // as well.
  EXPECT_THAT(Disk().Read(DataFolder() + "/preferences.json").value_or(""),
              testing::Not(testing::HasSubstr(":")));
  EXPECT_TRUE(Disk().Exists(Disk().PersistentFolder() + "/drawing.png"));
}

TEST_F(Console, TheKeysStepThroughTheLanguagesFromTheFirst) {
  StartDevelopmentBuild();
  Localization::SetLanguage("German");
  Choose("Step through the languages with F and D");
  std::vector<std::string> codes;
  // German is current, yet the first D gives "en": stepping begins at the start of the list. Going
  // back beyond "en" leads round to "ar".
  for (const char key : {'D', 'D', 'F', 'F'}) {
    PressKey(Key{key});
    codes.push_back(Localization::CurrentLanguageCode());
  }
  EXPECT_THAT(codes, testing::ElementsAre("en", "vi", "en", "ar"));
}

TEST_F(Console, StartsTheFontToolAndTheScreenshots) {
  StartDevelopmentBuild();
  Choose("Collect the fonts' characters");
  // The text stops before the new count, which depends on the translations.
  EXPECT_TRUE(Logged("Quicksand: Characters count changed from 0 to "));
  Choose("Generate Localization Screenshots");
  // The archive is named after the scene that was launched.
  AdvanceUntil([this] { return Logged("Creating archive 'Screenshots_Garden_"); }, 2s);
}

}  // namespace
}  // namespace Korrelo::Lumeta
