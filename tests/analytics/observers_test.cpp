/*
 * Raises the events of the parents' area and the shelf, and follows them through two sets of
 * observers, the app's and the toolkit's. Both listen to the same static events, but each reports
 * to its own client, endpoint and format. So one raise must arrive once on each side, and
 * disposing of one set must leave the other working.
 */
#include "analytics/observers/for_parents_observer.h"
#include "analytics/observers/shelf_click_observer.h"
#include "parents/area/for_parents_controller.h"
#include "parents/links/link_opener.h"
#include "parents/shelf_badge/shelf_canvas_controller.h"
#include "parents/shelf_cards/a_shelf_item.h"
#include "parents/shelf_data/shelf_data.h"
#include "tests/analytics/analytics_test.h"

namespace Korrelo::Lumeta {
namespace {

// The raises follow the order of a real visit, which matters: passing the gate carries no value,
// so the com.a in the app's shelf-open has to be remembered from a raise before it. Ten raises
// give eight events, since the contact link has none and the button click and gate together yield
// one shelf-open.
void RaiseEverything() {
  ForParentsController::OnForParentsOpen.Raise();
  for (const char* link : {"privacy", "contact", "terms"})
    LinkOpener::OnLinkClicked.Raise(link, "");
  ForParentsController::OnForParentsClose.Raise();
  ShelfCanvasController::OnShelfButtonShow.Raise("com.a");
  ShelfCanvasController::OnShelfButtonClick.Raise("com.a");
  ShelfCanvasController::OnShelfParentalGatePassed.Raise();
  AShelfItem::OnGetNowButtonClicked.Raise("com.b", 2, true, "list");
  ShelfData::OnShelfClosed.Raise();
}

std::vector<std::string> Summaries(const std::vector<json>& events) {
  std::vector<std::string> lines;
  for (const json& event : events) {
    lines.push_back(event["event_type"].get<std::string>() + " " + event["payload"].dump());
  }
  return lines;
}

// Connects the toolkit's components by hand. The sender is added first because both observers are
// given it.
void AddToolkitHosts(Scene& scene) {
  SceneObject& hosts = scene.AddObject("Toolkit");
  auto& sender = hosts.Add<MMP::Analytics::AnalyticsSenderHost>();
  hosts.Add<Analytics::ForParentsObserverHost>()._analyticsSender = sender;
  auto& shelf = hosts.Add<MoreApps::ShelfClickObserverHost>();
  shelf._analyticsSender = sender;
  shelf._appsFlyerService = hosts.Add<Analytics::AppsFlyerServiceHost>();
}

class Observers : public AnalyticsTest {};

TEST_F(Observers, EachCopyFeedsItsOwnClientUntilItIsDisposed) {
  LaunchInto(AddToolkitHosts, {.server = server.Url()});
  RaiseEverything();
  Flush();

  std::vector<std::string> expected = {
      "for-parents-open null",
      "privacy-policy-click null",
      "terms-of-use-click null",
      "for-parents-close null",
      R"(shelf-impression {"bundle_id":"com.a"})",
      R"(shelf-open {"bundle_id":"com.a"})",
      R"(shelf-click {"area":"list","bundle_id":"com.b","installed":true,"position":2})",
      "shelf-close null",
  };
  EXPECT_EQ(Summaries(LastBatch()), expected);

  // The toolkit's events differ in two places: shelf-open has no bundle ID, and shelf-click also
  // carries the AppsFlyer ID.
  expected[5] = "shelf-open null";
  expected[6] = R"(shelf-click {"appsflyer_id":"desktop","area":"list","bundle_id":"com.b",)"
                R"("installed":true,"position":2})";
  EXPECT_EQ(Summaries(json::parse(server.Received("/apps/stat/events/batch").at(0).body)),
            expected);
  EXPECT_THAT(Outbox("event"), IsEmpty());

  // Only the app's pair is disposed of. The earlier flush emptied both clients and focus stays
  // lost, so the counts of 0 and 8 come from the second round alone.
  The<ForParentsObserverHost>().ForParentsObserver().Dispose();
  The<ShelfClickObserverHost>().ClickObserver().Dispose();
  RaiseEverything();
  EXPECT_EQ(Sender().GetPendingEventCount(), 0);
  EXPECT_EQ(The<MMP::Analytics::AnalyticsSenderHost>().AnalyticsSender().GetPendingEventCount(), 8);
}

}  // namespace

}  // namespace Korrelo::Lumeta
