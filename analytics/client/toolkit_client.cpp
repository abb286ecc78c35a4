/*
 * Adapts the shared Lumeta event sender to the toolkit. The constructor gives the base its state,
 * an HTTP client and the two lifecycle events. The Track methods then hand their events to the
 * base, by SendEvent or, for the first start, by SendFirstStartIfDue, and batches leave through
 * BuildRequest.
 */
#include "analytics/client/toolkit_client.h"

#include <nlohmann/json.hpp>

#include "app/web/web_request_extensions.h"

namespace Korrelo::MMP::Analytics {

using Lumeta::Payload;

HttpRequest AnalyticsHttpClient::BuildRequest(const Lumeta::EventList& events) const {
  // The events are joined as they are, so each must already be JSON text: {"a":1} and {"b":2}
  // become [{"a":1},{"b":2}], and an empty list becomes [].
  return Lumeta::WebRequestExtensions::WithCertificateHandlerIfNeeded(
      HttpRequest::PostJson(AnalyticsConstants::EndpointUrl(), "[" + Join(events, ',') + "]"));
}

AnalyticsSender::AnalyticsSender()
    : BasicAnalyticsSender(Services::Analytics::AppSetID::AppSetIdManager::State(),
                           std::make_unique<AnalyticsHttpClient>(),
                           ApplicationLifecycleObserver::OnApplicationFocusChanged,
                           ApplicationLifecycleObserver::OnQuitApplication) {}

void AnalyticsSender::TrackFirstStart(const std::optional<Lumeta::AbTestVariant>& abTestVariant,
                                      const Lumeta::NullableString& appsflyerId) {
  SendFirstStartIfDue(abTestVariant, appsflyerId, Payload::object());
}

void AnalyticsSender::TrackSessionBegin(const std::string& locale) {
  Payload payload = Lumeta::DescribeSession(locale);
  payload["country_code"] = GetAppStoreCountryCode();
  SendEvent("session-start", std::move(payload));
}

void AnalyticsSender::TrackShelfClick(const std::string& bundleId, bool isInstalled,
                                      const std::string& area, int order,
                                      const Lumeta::NullableString& appsflyerId) {
  Payload payload = ShelfClick(bundleId, isInstalled, area, order);
  payload["appsflyer_id"] = Lumeta::ToJson(appsflyerId);
  SendEvent("shelf-click", std::move(payload));
}

}  // namespace Korrelo::MMP::Analytics
