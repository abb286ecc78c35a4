// What the server learns while the real screens are used. docs/privacy.md must say all of it.

#include <set>

#include "parents/shelf_badge/shelf_canvas_controller.h"
#include "tests/analytics/analytics_test.h"

namespace Korrelo::Lumeta {
namespace {

// Plays a family's visit through taps on the real screens. The four visits each end in MainMenu,
// where the next one begins, so a new visit has to return there too.
class FamilyVisit : public AnalyticsTest {
 protected:
  // Waits up to ten seconds for the scene, then 1.5 s more before the caller's next tap.
  void AwaitScene(const std::string& name) {
    AdvanceUntilScene(name, 10s);
    Advance(1500ms);
  }

  void TapAndWait(const Spot& spot) {
    Tap(spot);
    Advance(1500ms);
  }

  void PassTheOnboarding() {
    AwaitScene("Onboarding");
    for (const char* button : {"GetStarted", "LetsPlay"}) {
      Advance(3s);
      Tap(button);
    }
    AwaitScene("MainMenu");
  }

  void VisitTheShelf() {
    // The badge starts out hidden, and a tap before it is shown would not open the shelf.
    AdvanceUntil([] { return !ShelfCanvasController::instance->isHidden; });
    Advance(1s);
    Tap("ShelfBadgeButton");
    // The second tap comes at once, as from an impatient child, and must not report a second
    // shelf-open. The close button below is tapped twice for the same reason.
    Tap("ShelfBadgeButton");
    AwaitScene("ShelfScene");
    Tap("GetNowButton");
    PassTheGate();
    Advance(1s);
    Tap("CloseButton");
    Tap("CloseButton");
    AwaitScene("MainMenu");
  }

  void VisitTheParentsArea() {
    Tap("ForParentsButton");
    PassTheGate();
    AwaitScene("ForParents");
    TapAndWait("Items/Settings");
    // The contact link is tapped as well but has no event in the expected list, so following it
    // must stay unreported.
    for (const char* link : {"privacy", "contact_us", "terms"}) TapAndWait(link);
    Tap("Back");
    PressBack();
    AwaitScene("MainMenu");
  }

  void LookIntoAGame() {
    TapAndWait("PlayButton");
    Advance(1s);
    Tap("Icon_1");
    AwaitScene("Game_1");
    PressBack();
    AwaitScene("MainMenu");
  }

  // Each event's type, with the names of its values.
  std::vector<std::string> Reported() const {
    std::vector<std::string> reported;
    for (const ServerRequest& upload : server.Received(kEvents)) {
      std::istringstream lines(upload.body);
      for (std::string line; std::getline(lines, line);) {
        const json event = json::parse(line);
        std::string& summary = reported.emplace_back(event["event_type"]);
        // The JSON library keeps object keys sorted, so the names come out in alphabetical order.
        // An event with a null payload is left with its type alone.
        for (const auto& value : event["payload"].items()) summary += " " + value.key();
      }
    }
    return reported;
  }
};

TEST_F(FamilyVisit, ReportsEachStepOnceAndNothingOfThePlay) {
  Launch({.server = server.Url()});
  PassTheOnboarding();
  VisitTheShelf();
  VisitTheParentsArea();
  LookIntoAGame();
  Flush();

  // The badge comes back with the menu.
  std::vector<std::string> reported = Reported();
  // The number of impressions depends on how often the menu returns, so they are taken out before
  // the exact comparison, which needs at least one to have been there.
  EXPECT_GT(std::erase(reported, "shelf-impression bundle_id"), 0u);
  // The list ends with the parents' area although a game was opened after it, which shows that
  // playing adds no event.
  EXPECT_THAT(
      reported,
      ElementsAre("session-start android_install_referrer app_version appsflyer_id "
                  "device_model locale os_version",
                  "first-start ab_test android_install_referrer appsflyer_id", "onboarding-pass",
                  "shelf-open bundle_id", "shelf-click area bundle_id installed position",
                  "shelf-close", "for-parents-open", "privacy-policy-click", "terms-of-use-click",
                  "for-parents-close"));

  std::set<std::string> otherPosts;
  for (const ServerRequest& request : server.Received()) {
    // Event uploads carry the vendor ID by design; every other request must have neither that ID
    // nor a query string.
    if (request.path == kEvents) continue;
    EXPECT_THAT(request.target + request.body,
                testing::Not(testing::HasSubstr(Prefs::GetString("mmp_guid"))));
    EXPECT_THAT(request.query, IsEmpty()) << request.target;
    if (request.method != "GET") otherPosts.insert(request.path);
  }
  // The set sorts the paths and merges repeated posts, so this checks which endpoints are used,
  // not how often.
  EXPECT_THAT(otherPosts,
              ElementsAre("/apps/ab-testing", "/version-manager/shared-api/check-version"));
}

}  // namespace
}  // namespace Korrelo::Lumeta
