/*
 * Connects the parts that carry an event from a Track call to the server. The SendEvent overloads
 * all end in one that hands the event to the storage in a coroutine, and the event processor later
 * uploads from that same storage on its own schedule. Uploads on that schedule begin only with
 * Initialize, and Dispose ends both the waiting coroutines and the processor.
 */
#include "analytics/client/basic_analytics_sender.h"

#include <nlohmann/json.hpp>

#include "analytics/identifiers/analytics_constants.h"
#include "engine/device/application.h"
#include "engine/device/phone.h"
#include "engine/device/prefs.h"
#include "engine/localization/culture.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

// Several members keep references to earlier ones: the enricher uses the device info, the storage
// uses the enricher, and the processor uses the client and the storage. Their order of declaration
// in the class must therefore stay as it is. The state and the two events passed in must outlive
// this object.
BasicAnalyticsSender::BasicAnalyticsSender(const AppSetIdState& appSet,
                                           std::unique_ptr<IAnalyticsHttpClient> httpClient,
                                           Event<bool>& focusChanged, Event<>& quitting)
    : _appSet(appSet),
      _deviceInfoProvider(appSet),
      _eventEnricher(_deviceInfoProvider, appSet),
      _storage(_eventEnricher),
      _httpClient(std::move(httpClient)),
      _eventProcessor(*_httpClient, _storage, focusChanged, quitting) {}

void BasicAnalyticsSender::Initialize() {
  // Runs in the background because the vendor id is known only once the app set state is
  // initialized.
  Run(LogVendorId());
  _firstInstall = _deviceInfoProvider.IsFirstInstall();
  _eventProcessor.StartProcessing();
}

void BasicAnalyticsSender::Dispose() {
  _destroyTokenSource.Cancel();
  _eventProcessor.Dispose();
}

Task<> BasicAnalyticsSender::LogVendorId() {
  co_await Until([this] { return _appSet.isInitialized; }, DestroyToken());
  Log::Info("[MMP.Analytics] Vendor ID - {}", _deviceInfoProvider.GetVendorId());
}

void BasicAnalyticsSender::TrackShelfImpression(const std::string& bundleId) {
  SendEvent("shelf-impression", {{"bundle_id", bundleId}});
}

void BasicAnalyticsSender::SendEvent(const std::string& eventName) {
  SendEvent(AnalyticsEvent{.event_type = eventName});
}

void BasicAnalyticsSender::SendEvent(const std::string& eventName, Payload data) {
  // Null data takes the overload without a payload, so the event has no payload object instead of
  // one that holds JSON null.
  if (data.is_null()) return SendEvent(eventName);
  SendEvent(AnalyticsEvent{.event_type = eventName,
                           .payload = std::make_shared<Payload>(std::move(data))});
}

void BasicAnalyticsSender::SendEvent(AnalyticsEvent eventData) {
  Run(_storage.AddEvent(std::move(eventData), DestroyToken()));
}

void BasicAnalyticsSender::SendFirstStartIfDue(const std::optional<AbTestVariant>& abTestVariant,
                                               const NullableString& appsflyerId, Payload payload) {
  // _firstInstall keeps its value for the whole run, so it cannot stop a second call by itself;
  // the stored key is checked as well.
  if (!_firstInstall || Prefs::Has(AnalyticsConstants::s_FirstStartCompletedKey)) return;
  // Both keys are written whether or not there is a value, and they replace keys of the same name
  // in the payload.
  payload["appsflyer_id"] = ToJson(appsflyerId);
  payload["ab_test"] = ToJson(abTestVariant);
  SendEvent("first-start", std::move(payload));
  // Marked once the event has been handed over, without waiting for its delivery.
  _deviceInfoProvider.MarkFirstInstallCompleted();
}

Payload BasicAnalyticsSender::ShelfClick(const std::string& bundleId, bool isInstalled,
                                         const std::string& area, int order) {
  Payload payload = ToJson(ShelfClickPayload{bundleId, isInstalled});
  // Added to the fields of ShelfClickPayload: area "top" and order 2 give "area": "top" and
  // "position": 2.
  payload["area"] = area;
  payload["position"] = order;
  return payload;
}

Payload DescribeSession(const std::string& locale) {
  return {{"os_version", Phone().OperatingSystem()},
          {"device_model", Phone().DeviceModel()},
          {"app_version", Application::Version()},
          {"locale", locale}};
}

std::string CurrentCountryCode() { return Culture::Current().ThreeLetterRegionName(); }

}  // namespace Korrelo::Lumeta
