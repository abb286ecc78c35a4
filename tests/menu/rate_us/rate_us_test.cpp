/*
 * Checks when the app asks for a rating, what it stores then and which form the request takes.
 * Finished games raise a score, and loading the main menu is the moment at which the app may ask.
 * The tests move the clock by hand to get past the waiting time, and read the requests from the
 * outbox.
 */
#include "menu/rate_us/rate_us.h"

#include "app/seams/game_reports.h"
#include "engine/device/prefs.h"
#include "engine/device/wall_clock.h"
#include "engine/localization/languages.h"
#include "engine/ui/text.h"
#include "menu/rate_us/rate_us_localization.h"
#include "platform/desktop/clocks.h"
#include "platform/desktop/desktop_services.h"
#include "platform/device/plugins.h"
#include "services/alerts/alert.h"
#include "tests/environment/test_build_flags.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::HasSubstr;

// Holds the time of the last request as whole Unix seconds, written as decimal text.
constexpr std::string_view kLastShown = "RateUsDialoguePreferencesKey_LastShownTime";

class RateTheApp : public AppTest {
 protected:
  // A count of 0 only loads the menu, which gives the app a chance to ask without raising the
  // score.
  void FinishGames(int count) {
    for (int i = 0; i < count; ++i) TheGameReports().IncreamentRateScore(1);
    Scenes::Load("MainMenu");
    Step(2);
  }

  int Reviews() { return static_cast<int>(Outbox("review").size()); }
};

TEST_F(RateTheApp, AsksAfterTwoGamesAndThenAfterTenGamesAndThreeDays) {
  Launch({.scene = "MainMenu"});
  FinishGames(1);
  EXPECT_EQ(Reviews(), 0);
  FinishGames(1);
  EXPECT_EQ(Reviews(), 1);

  // 71 hours is one short of three days, so eleven games are not enough yet, and their score is
  // kept.
  GetClock().Advance(71h);
  FinishGames(11);
  EXPECT_EQ(Reviews(), 1);
  EXPECT_EQ(Prefs::GetInt("RateUsDialogue_Score"), 11);
  GetClock().Advance(1h);
  // The 72nd hour is full and the kept score suffices, so no further game is needed.
  FinishGames(0);
  EXPECT_EQ(Reviews(), 2);

  GetClock().Advance(100h);
  // Nine games not being enough shows that the score began again at 0 with the last request.
  FinishGames(9);
  EXPECT_EQ(Reviews(), 2);
  FinishGames(1);
  EXPECT_EQ(Reviews(), 3);
}

TEST_F(RateTheApp, AnOddStoredTimeNeverBlocksTheRequestForGood) {
  Launch({.scene = "MainMenu"});
  const std::string now = std::to_string(WallClock::UnixSeconds());
  // Empty text, a time four days ahead and the lowest 64-bit number lead to a request at once.
  // Text that is no number, or one too large for 64 bits, does not.
  const std::pair<std::string, bool> cases[] = {
      {"", true},
      {std::to_string(WallClock::UnixSeconds() + 4 * 86400), true},
      {"-9223372036854775808", true},
      {"12x", false},
      {"99999999999999999999", false}};
  for (const auto& [stored, asks] : cases) {
    const int before = Reviews();
    Prefs::SetString(kLastShown, stored);
    RateUs::instance->ShowRateUsPopup(true);
    EXPECT_EQ(Reviews() > before, asks) << stored;
    // Whatever was stored, the present time replaces it, so an odd value counts only once. Nothing
    // in the loop moves the clock, so "now" still holds.
    EXPECT_EQ(Prefs::GetString(kLastShown), now) << stored;
  }
}

TEST_F(RateTheApp, AFailedReviewFlowIsLoggedAndStillCounts) {
  Services().GetBridge().Define(Plugins::kReviewManager, [] {
    const auto fail = [](const NativeArgs& args) { return args.at(0).Call("onError", "NoStore"); };
    return StandIn::Make(
        {{"<init>", StandIn::Returning(StandIn::Make({{"requestReviewFlow", fail}}))}});
  });
  Launch({.scene = "MainMenu"});
  FinishGames(2);
  EXPECT_TRUE(Logged("NoStore"));
  // Marked as rated despite the error.
  EXPECT_EQ(Prefs::GetInt("RateUsDialogue_Rated"), 1);
}

TEST_F(RateTheApp, OnAmazonAnAlertLeadsToTheStorePage) {
  TestBuildFlags().store = Store::STORE_AMAZON;
  Launch({.scene = "MainMenu", .locale = "ro-RO"});
  FinishGames(2);
  EXPECT_EQ(Seen("AlertTitle").text, "Îți place „Lumeta”?");
  EXPECT_EQ(Seen("AlertMessage").text, "Vă rugăm să o evaluați pe Amazon.");

  Tap("AlertPositive");
  // Stops the test if nothing was sent, because the next check reads the first entry.
  ASSERT_EQ(Outbox("url").size(), 1u);
  EXPECT_EQ(std::get<std::string>(Outbox("url")[0].values["url"]),
            "amzn://apps/android?p=com.korrelo.lumeta");
  EXPECT_EQ(Reviews(), 0);
}

TEST_F(RateTheApp, EveryLanguageHasItsOwnTextsAndTheyFitTheAlert) {
  LaunchInto([](Scene&) {});
  const auto table = RateUsLocalization::Table();
  for (const Language& language : Languages::All()) {
    SCOPED_TRACE(language.code);
    const auto row = std::ranges::find(table, language.code, &RateUsLocalization::Row::code);
    ASSERT_NE(row, table.end());
    // "#" stands for the app's name and "$" for the store's.
    EXPECT_THAT(row->rateMeTitle, HasSubstr("#"));
    EXPECT_THAT(row->rateMeDescription, HasSubstr("$"));
    // True for English and false for the others, so a title left untranslated fails.
    EXPECT_EQ(row->rateMeTitle == "Enjoying the #?", language.code == "en");

    Alert alert{std::string(row->rateMeTitle), std::string(row->rateMeDescription)};
    alert.SetPositiveButton(std::string(row->rateMeNow))
        .SetNegativeButton(std::string(row->rateMeLater))
        .Show();
    Step();
    for (const Text* text : ObjectNamed("AlertWindow").GetAllInChildren<Text>()) {
      EXPECT_FALSE(text->Overflows() || text->HasMissingGlyphs()) << text->GetText();
    }
    // The next language looks up its window by the same name, so this one has to go first.
    alert.Dismiss();
  }
}

}  // namespace
}  // namespace Korrelo::Lumeta
