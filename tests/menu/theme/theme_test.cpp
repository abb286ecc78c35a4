/*
 * Drives the seasonal pop-up and the checker, and reads the stored choice back, where -1 is
 * undecided, 0 declined and 1 accepted. The fixture launches a bare scene, fills in a winter
 * season and deletes the choice, so each test starts undecided. Tests then move the fake clock or
 * tap, and compare Stored().
 */
#include <algorithm>

#include "app/storage/app_preferences.h"
#include "engine/input/event_system.h"
#include "menu/theme/thematic_pop_up.h"
#include "menu/theme/theme_checker.h"
#include "platform/desktop/clocks.h"
#include "tests/support/app_test.h"
#include "tests/support/text_fit.h"

namespace Korrelo::Lumeta {
namespace {

using namespace std::chrono;
using testing::Contains;
using testing::Not;

class Theme : public AppTest {
 protected:
  Theme() {
    LaunchInto([](Scene& scene) { AddStandardEventSystem(scene); });
    _winter->_themeKey = "winter";
    _winter->_endDate = {2100, 1, 6, 18, 30};
    ThematicMode::DeleteChoice();
  }

  static int Stored() {
    // The default of 99 is a value no test expects, so a key that was never written cannot pass
    // for the -1 of no choice.
    return AppPreferences::GetInt(AppSection::Core, AppStorageKey::ThematicMode, 99);
  }

  ThematicPopUp& StartPopUp() {
    auto& popUp = Instantiate(ThematicPopUpTemplate(_winter)).Require<ThematicPopUp>();
    popUp.Init();
    Advance(700ms);
    return popUp;
  }

  int ChoiceAfterCheck(std::shared_ptr<const ThematicEventSettings> settings) {
    // Accepting first means that any result but 1 comes from the checker, which runs in the Step()
    // below.
    ThematicMode::EnableThematicMode();
    Scenes::Active().AddObject("Checker").Add<ThemeChecker>()._settings = std::move(settings);
    Step();
    return Stored();
  }

  std::shared_ptr<ThematicEventSettings> _winter = std::make_shared<ThematicEventSettings>();
};

TEST_F(Theme, AChoiceLastsFromASeasonsPopUpToItsEndInLocalTime) {
  EXPECT_EQ(ChoiceAfterCheck(nullptr), -1);
  EXPECT_EQ(ChoiceAfterCheck(_winter), -1);

  _winter->SaveAsShownAtLeastOnce();
  GetClock().SetUtcOffset(2h);
  // 16:29 UTC with the two-hour offset is 18:29 local, one minute before the season's end at
  // 18:30.
  GetClock().SetWallTime(sys_days(2100y / 1 / 6) + 16h + 29min);
  EXPECT_EQ(ChoiceAfterCheck(_winter), 1);
  GetClock().Advance(1min);
  EXPECT_EQ(ChoiceAfterCheck(_winter), 0);
  // The end has passed, but with the date check off the choice is kept.
  _winter->_isDisableEventByDate = false;
  EXPECT_EQ(ChoiceAfterCheck(_winter), 1);
}

TEST_F(Theme, AcceptingStoresTheChoiceAndEndsTheMusic) {
  int accepted = 0;
  ThematicPopUp::OnAcceptButtonClicked = [&accepted] { ++accepted; };
  ThematicPopUp& popUp = StartPopUp();
  EXPECT_TRUE(popUp.IsPopupShowed);
  EXPECT_TRUE(_winter->IsPopUpHasBeenShownAtLeastOnce());
  ExpectTextsFitInEveryLanguage(popUp.Object());
  Advance(4s);
  EXPECT_EQ(std::ranges::count(SoundsPlayed(), "jingle"), 2);

  Tap("ThemeAccept");
  EXPECT_EQ(Stored(), 1);
  // The choice is stored at the tap itself, while the callback comes later.
  EXPECT_EQ(accepted, 0);
  Advance(5s);
  EXPECT_EQ(accepted, 1);
  EXPECT_FALSE(popUp.IsPopupShowed);
  EXPECT_THAT(SoundsPlaying(), Not(Contains("jingle")));
}

TEST_F(Theme, TheBackKeyStoresNothingAndThePopUpComesOnceARun) {
  ThematicPopUp& popUp = StartPopUp();
  PressBack();
  Advance(700ms);
  EXPECT_FALSE(popUp.IsPopupShowed);
  EXPECT_EQ(Stored(), -1);
  // A second pop-up in the same run stays hidden although nothing is stored; the direct
  // ShowPopup() below still opens the first.
  EXPECT_FALSE(StartPopUp().IsPopupShowed);

  popUp.ShowPopup();
  Advance(700ms);
  Tap("ThemeDecline");
  EXPECT_EQ(Stored(), 0);
}

TEST_F(Theme, ThereIsNoPopUpOnceAChoiceIsStored) {
  ThematicMode::DisableThematicMode();
  EXPECT_FALSE(StartPopUp().IsPopupShowed);
  EXPECT_FALSE(IsActive("ThemePanel"));
}

}  // namespace
}  // namespace Korrelo::Lumeta
