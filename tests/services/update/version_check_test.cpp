/*
 * Runs the version check from the server's reply to the popup, the parental gate and the store
 * link. Start and StartUntilPopup launch the real start-up, while StatusFor asks the service alone
 * and gives its verdict as a word. A build below the minimum means Force, one below the latest
 * means Soft, and otherwise the verdict is None. The reply for kPath has to be served before the
 * launch or the question that will fetch it.
 */
#include <fmt/format.h>

#include "engine/device/prefs.h"
#include "engine/localization/languages.h"
#include "engine/localization/localization.h"
#include "engine/ui/text.h"
#include "services/update/update_app_popup_view.h"
#include "services/update/update_app_scope.h"
#include "tests/environment/test_build_flags.h"
#include "tests/support/app_test.h"
#include "tools/server/lumeta_server.h"

namespace Korrelo::Lumeta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kPath = "/version-manager/shared-api/check-version";

std::string Versions(const std::string& minimum, const std::string& latest) {
  // fmt turns a doubled brace into a single one. The reader must ignore the extra member x.
  return fmt::format(R"({{"minimum_required":{{"build":"{}"}},"latest":{{"build":"{}"}},"x":1}})",
                     minimum, latest);
}

// The app's build number is 1.
class VersionCheck : public AppTest {
 protected:
  void Start() { Launch({.server = server.Url()}); }

  void StartUntilPopup(const std::string& minimum, const std::string& latest) {
    server.Serve(kPath, Versions(minimum, latest));
    Start();
    AdvanceUntil([this] { return IsActive("UpdateCard"); });
    Advance(700ms);
  }

  UpdateAppData& Settings() { return The<UpdateAppScope>()._updateAppData; }

  std::vector<std::string> OpenedUrls() {
    std::vector<std::string> urls;
    for (OutboxEntry& entry : Outbox("url")) {
      urls.push_back(std::get<std::string>(entry.values["url"]));
    }
    return urls;
  }

  // The status's name, or "error".
  std::string StatusFor(const std::string& reply, int httpStatus = 200) {
    server.Serve(kPath, reply, httpStatus);
    std::string outcome;
    Scenes::Kept().Run(AskStatus(&outcome));
    AdvanceUntil([&] { return !outcome.empty(); });
    return outcome;
  }

  // The pointer is copied into the coroutine's frame, and StatusFor keeps its target alive by
  // waiting for the outcome. Only std::invalid_argument becomes "error", so another exception is
  // not taken for a verdict.
  static Task<> AskStatus(std::string* outcome) {
    try {
      *outcome =
          NameOf(co_await UpdateAppScope::Instance()->UpdateAppService()->GetUpdateStatus({}));
    } catch (const std::invalid_argument&) {
      *outcome = "error";
    }
  }

  LumetaServer server;
};

TEST_F(VersionCheck, UpdateNowIsTheLastAnswerInTheOrderOfReading) {
  server.Serve(kPath, Versions("1", "2"));
  // Hebrew reads from right to left, so the last answer is the leftmost one.
  Launch({.locale = "he", .server = server.Url()});
  AdvanceUntil([this] { return IsActive("UpdateCard"); });
  Advance(700ms);
  EXPECT_LT(Seen("UpdateNow").position.x, Seen("UpdateLater").position.x);
}

TEST_F(VersionCheck, ACurrentBuildGoesStraightOn) {
  Start();
  AdvanceUntilScene("Onboarding");

  EXPECT_TRUE(Logged("[UpdateAppService] Update status: None"));
  const auto requests = server.Received(kPath);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].headers.at("content-type"), "application/json");
  EXPECT_EQ(requests[0].body,
            R"({"platform":"android","app_id":"com.korrelo.lumeta","environment":"production"})");
}

TEST_F(VersionCheck, JudgesEveryKindOfReply) {
  LaunchInto([](Scene&) {}, {.server = server.Url()});
  // The app has build 1, so a minimum of 2 forces an update even with a latest of 1. Both numbers
  // are read before the verdict: "two" is an error although the minimum alone would force. Spaces,
  // a plus sign and plain JSON numbers are accepted, a missing minimum is not, and an empty or
  // null reply means None.
  const std::pair<std::string, std::string> cases[] = {
      {Versions("0", "1"), "None"},
      {Versions("1", " +42 "), "Soft"},
      {Versions("2", "1"), "Force"},
      {R"({"minimum_required":{"build":1},"latest":{"build":2}})", "Soft"},
      {Versions("2", "two"), "error"},
      {Versions("1", "99999999999"), "error"},
      {R"({"latest":{"build":"2"}})", "error"},
      {"", "None"},
      {"null", "None"}};
  for (const auto& [reply, status] : cases) EXPECT_EQ(StatusFor(reply), status) << reply;
  EXPECT_FALSE(Logged("[UpdateAppRequestDataService] Error: "));

  // Replies of the wrong shape and a failed request log an error and count as None; these three
  // and the 503 make the 4 below.
  for (const char* nonsense : {"<html>", "[1]", R"({"latest":7})"}) {
    EXPECT_EQ(StatusFor(nonsense), "None") << nonsense;
  }
  EXPECT_EQ(StatusFor(Versions("9", "9"), 503), "None");
  EXPECT_EQ(TimesLogged("[UpdateAppRequestDataService] Error: "), 4);
}

TEST_F(VersionCheck, AnEditorBuildAsksOnlyWhenToldToAndWithItsOwnNumber) {
  TestBuildFlags().isEditor = true;
  LaunchInto([](Scene&) {}, {.server = server.Url()});
  EXPECT_EQ(StatusFor(Versions("5", "9")), "None");
  EXPECT_THAT(server.Received(kPath), IsEmpty());

  Settings()._enableInEditor = true;
  // With its own number 5 the build meets the minimum of 5 but not the latest, 9. The app's build
  // 1 would have given Force.
  Settings()._buildNumber = 5;
  EXPECT_EQ(StatusFor(Versions("5", "9")), "Soft");
}

TEST_F(VersionCheck, NonsenseDoesNotKeepTheChildFromPlaying) {
  // An object without builds makes the check fail, like the missing minimum above, and the start
  // goes on after logging it.
  server.Serve(kPath, "{}");
  Start();
  AdvanceUntilScene("Onboarding");
  EXPECT_TRUE(Logged("The version check failed"));
}

TEST_F(VersionCheck, ASilentServiceDelaysTheStartByTheTimeOutOnly) {
  server.Stall(kPath);
  Start();
  // This has to be set before the request goes out, which the awaited log line tells.
  Settings()._requestTimeoutSeconds = 1;
  LetRequestsHang();
  AdvanceUntil([this] { return Logged("PostRequest"); });
  const auto asked = std::chrono::steady_clock::now();
  WaitForHttp();
  AdvanceUntilScene("Onboarding", 1s);

  EXPECT_TRUE(Logged("[UpdateAppRequestDataService] Error: "));
  // steady_clock measures real time, and the bound leaves much room above the time-out of one
  // second.
  EXPECT_LT(std::chrono::steady_clock::now() - asked, 20s);
}

TEST_F(VersionCheck, LaterPutsASoftUpdateOffOnceHoweverOftenItIsPressed) {
  Tracked listener;
  int presses = 0;
  int closings = 0;
  UpdateAppPopupService::ClosePressed.Subscribe(listener, [&](UpdateType) { ++presses; });
  UpdateAppPopupService::PopupClosed.Subscribe(listener, [&](UpdateType) { ++closings; });
  StartUntilPopup("1", "2");
  Advance(5s);
  EXPECT_EQ(Seen("UpdateTitle").text, "A new version is here!");
  EXPECT_FALSE(IsActive("UpdateClose"));

  // The first tap settles the answer, so neither the second tap nor the back key may raise the
  // events again.
  Tap("UpdateLater");
  Tap("UpdateLater");
  PressBack();
  AdvanceUntilScene("Onboarding", 1s);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(closings, 1);
  EXPECT_THAT(OpenedUrls(), IsEmpty());
}

TEST_F(VersionCheck, TheStoreOpensOnlyThroughTheGate) {
  StartUntilPopup("1", "2");
  Tap("UpdateNow");
  Advance(1s);
  Tap("GateClose");
  Advance(2s);
  EXPECT_THAT(OpenedUrls(), IsEmpty());
  EXPECT_FALSE(Prefs::Has(UpdateAppAnalytics::_dataKey));

  Tap("UpdateNow");
  PassTheGate();
  Advance(1s);
  EXPECT_THAT(OpenedUrls(), ElementsAre("market://details?id=com.korrelo.lumeta"));
  EXPECT_EQ(UpdateAppAnalytics::LoadPreviousVersionData().UpdateType, "soft");

  ASSERT_EQ(SceneName(), "StartUp");
  // The popup is still open after the visit to the store, and as the update is soft, the back key
  // leads on into the app.
  PressBack();
  AdvanceUntilScene("Onboarding", 1s);
}

TEST_F(VersionCheck, AForcedUpdateLeadsToTheStoreOrOutOfTheApp) {
  TestBuildFlags().store = Store::STORE_AMAZON;
  StartUntilPopup("2", "2");
  EXPECT_THAT(server.Received(kPath).at(0).body, testing::HasSubstr(R"("platform":"amazon")"));
  EXPECT_EQ(Seen("UpdateTitle").text, "Time to update!");
  EXPECT_FALSE(IsActive("UpdateLater"));

  Tap("UpdateNow");
  PassTheGate();
  Advance(5s);
  EXPECT_THAT(OpenedUrls(), ElementsAre("amzn://apps/android?p=com.korrelo.lumeta"));
  ASSERT_EQ(SceneName(), "StartUp");

  // Quitting comes with a short delay: not yet after 200 ms, but done after 400 ms.
  Tap("UpdateClose");
  Advance(200ms);
  EXPECT_FALSE(HasQuit());
  Advance(200ms);
  EXPECT_TRUE(HasQuit());
}

TEST_F(VersionCheck, AMissingStoreLinkOpensNothingAndBackQuitsAForcedUpdate) {
  StartUntilPopup("2", "2");
  // The link is looked up only after the button is pressed, so clearing the table while the popup
  // is open takes effect.
  Settings()._updateDataLinks.clear();
  Tap("UpdateNow");
  PassTheGate();
  Advance(1s);
  EXPECT_TRUE(Logged("[UpdateAppData] Platform not found, return empty link"));
  EXPECT_FALSE(Logged("Refused to open"));
  EXPECT_THAT(OpenedUrls(), IsEmpty());

  PressBack();
  Advance(400ms);
  EXPECT_TRUE(HasQuit());
}

TEST_F(VersionCheck, ThePopupFitsInEveryLanguageWithButtonsOfOneWidth) {
  StartUntilPopup("1", "2");
  auto& view = The<UpdateAppPopupView>();
  for (const UpdateType type : {UpdateType::Soft, UpdateType::Force}) {
    view.SetType(type);
    Scenes::Kept().Run(view.ShowPopupAsync({}));
    for (const Language& language : Languages::All()) {
      SCOPED_TRACE(language.code);
      Localization::SetLanguageCode(language.code);
      Step(2);
      // Asks for the term in this very language, because a text taken from a fallback could pass
      // the checks below.
      EXPECT_TRUE(Localization::TermsOf(language.code).contains("force-app-second-title"));
      for (const Text* text : view.Object().GetAllInChildren<Text>()) {
        EXPECT_FALSE(text->Overflows() || text->HasMissingGlyphs()) << text->GetText();
      }
      // The left button is UpdateLater in a soft update and UpdateClose in a forced one, with
      // UpdateNow on the right in both.
      const Rect left =
          *Seen(type == UpdateType::Soft ? "UpdateLater/Face" : "UpdateClose/Face").box;
      const Rect right = *Seen("UpdateNow/Face").box;
      EXPECT_NEAR(left.Size().x, right.Size().x, 0.5f);
      EXPECT_LT(left.max.x, right.min.x);
      EXPECT_LE(right.max.x, Seen("Present").box->max.x);
    }
  }
}

}  // namespace
}  // namespace Korrelo::Lumeta
