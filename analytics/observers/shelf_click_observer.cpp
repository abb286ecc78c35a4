/*
 * Turns shelf events into analytics calls for two observers with a common base. The base
 * constructor subscribes to the badge's showing and the shelf's closing, then each derived
 * constructor adds its own events under the same key. The one Dispose covers both observers, so an
 * event added to either must be added there too. The app's observer also sends Firebase events,
 * while the toolkit's passes the attribution id along with a card's press.
 */
#include "analytics/observers/shelf_click_observer.h"

#include "analytics/game_events/firebase_extensions.h"
#include "parents/shelf/shelf_scene.h"
#include "parents/shelf_badge/shelf_canvas_controller.h"
#include "parents/shelf_cards/a_shelf_item.h"
#include "parents/shelf_data/shelf_data.h"

namespace Korrelo::Lumeta {

BasicShelfClickObserver::BasicShelfClickObserver(const IAttributionSdk& appsFlyerService,
                                                 BasicAnalyticsSender& sender)
    : _appsFlyerService(appsFlyerService) {
  // The base has no sender member, so each handler captures its own Ref.
  const Ref<BasicAnalyticsSender> client = sender;
  ShelfCanvasController::OnShelfButtonShow.Subscribe(
      *this, [client](const std::string& bundleId) { client->TrackShelfImpression(bundleId); });
  ShelfData::OnShelfClosed.Subscribe(*this, [client] { client->TrackShelfClose(); });
}

// From every event that either observer hears.
void BasicShelfClickObserver::Dispose() {
  ShelfCanvasController::OnShelfButtonShow.Unsubscribe(*this);
  // The toolkit's observer does not subscribe to this event, so Unsubscribe has to accept an owner
  // it does not know.
  ShelfCanvasController::OnShelfButtonClick.Unsubscribe(*this);
  ShelfCanvasController::OnShelfParentalGatePassed.Unsubscribe(*this);
  ShelfData::OnShelfClosed.Unsubscribe(*this);
  AShelfItem::OnGetNowButtonClicked.Unsubscribe(*this);
  ShelfScene::OnShelfParentalGateOpened.Unsubscribe(*this);
  ShelfScene::OnShelfParentalGatePassed.Unsubscribe(*this);
}

ShelfClickObserver::ShelfClickObserver(const IAppsFlyerService& appsFlyerService,
                                       AnalyticsSender& analyticsSender)
    : BasicShelfClickObserver(appsFlyerService, analyticsSender),
      _analyticsSender(analyticsSender) {
  ShelfCanvasController::OnShelfButtonClick.Subscribe(*this, [this](const std::string& bundleId) {
    _analyticsSender->TrackShelfOpen(bundleId);
    FirebaseExtensions::SendEventWithLog("shelf_icon_clicked");
  });
  AShelfItem::OnGetNowButtonClicked.Subscribe(
      *this, [this](const std::string& bundleId, int order, bool canOpen, const std::string& area) {
        // The event gives the order second, but the sender takes it after the area.
        _analyticsSender->TrackShelfClick(bundleId, canOpen, area, order);
        FirebaseExtensions::SendEventWithLog("shelf_download_button_clicked",
                                             {{"AppID", bundleId}, {"position", order}});
      });
  // The two gate events go to Firebase alone, not to the sender.
  ShelfScene::OnShelfParentalGateOpened.Subscribe(
      *this, [] { FirebaseExtensions::SendEventWithLog("shelf_parental_gate_open"); });
  ShelfScene::OnShelfParentalGatePassed.Subscribe(
      *this, [] { FirebaseExtensions::SendEventWithLog("shelf_parental_gate_success"); });
}

}  // namespace Korrelo::Lumeta

namespace Korrelo::MoreApps {

ShelfClickObserver::ShelfClickObserver(
    const Korrelo::Analytics::IAppsFlyerService& appsFlyerService,
    MMP::Analytics::AnalyticsSender& analyticsSender)
    : BasicShelfClickObserver(appsFlyerService, analyticsSender),
      _analyticsSender(analyticsSender) {
  Lumeta::AShelfItem::OnGetNowButtonClicked.Subscribe(
      *this, [this](const std::string& bundleId, int order, bool canOpen, const std::string& area) {
        // The attribution id is read at each press and not when subscribing, so one that becomes
        // known later is still sent.
        _analyticsSender->TrackShelfClick(bundleId, canOpen, area, order, GetAppsFlyerId());
      });
  // The opening is reported when the gate is passed, not when the badge is pressed, and this event
  // brings no bundle id to send.
  Lumeta::ShelfCanvasController::OnShelfParentalGatePassed.Subscribe(
      *this, [this] { _analyticsSender->TrackShelfOpen(); });
}

}  // namespace Korrelo::MoreApps
