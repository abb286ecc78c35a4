/*
 * Extends the common event client with events that tell where the install came from. Initialize
 * starts the common part and then a coroutine that collects the install data and finally sets
 * _isInitialized. First start and session start wait for that flag in coroutines of their own,
 * while the shelf events are sent without waiting.
 */
#include "analytics/client/analytics_sender.h"

#include <nlohmann/json.hpp>

#include "analytics/client/application_lifecycle_observer.h"
#include "analytics/identifiers/android_install_referrer_provider.h"

namespace Korrelo::Lumeta {

AnalyticsSender::AnalyticsSender()
    : BasicAnalyticsSender(AppSetIdManager::State(), std::make_unique<AnalyticsHttpClient>(),
                           ApplicationLifecycleObserver::OnApplicationFocusChanged,
                           ApplicationLifecycleObserver::OnQuitApplication) {}

void AnalyticsSender::Initialize() {
  // Runs first because it sets _firstInstall, which a waiting first start reads once it is
  // released.
  BasicAnalyticsSender::Initialize();
  Run(InitializeAsync());
}

Task<> AnalyticsSender::InitializeAsync() {
  AndroidInstallReferrerProvider::Fetch();
  // The referrer is read only after the fetch has ended. The token lets Dispose end this wait.
  co_await Until(AndroidInstallReferrerProvider::IsFetched, DestroyToken());
  _appleAppTransactionId = AppleAppTransactionProvider::GetTransactionId();
  _androidInstallReferrer = AndroidInstallReferrerProvider::GetReferrerData();
  // Set after both values are stored, because the waiting coroutines read them as soon as they see
  // the flag.
  _isInitialized = true;
  // Calling an empty std::function would throw, so having no listener is allowed.
  if (OnInitialized) OnInitialized();
}

void AnalyticsSender::TrackFirstStart(std::optional<AbTestVariant> abTestVariant,
                                      NullableString appsflyerId) {
  Run(TrackFirstStartAsync(std::move(abTestVariant), std::move(appsflyerId)));
}

Task<> AnalyticsSender::TrackFirstStartAsync(std::optional<AbTestVariant> abTestVariant,
                                             NullableString appsflyerId) {
  co_await Until([this] { return _isInitialized; });
  SendFirstStartIfDue(abTestVariant, appsflyerId, WithInstallSource(Payload::object()));
}

void AnalyticsSender::TrackSessionStart(Payload payload) {
  // A null payload becomes an empty object. Otherwise, with no install data to add, SendEvent
  // would see null and send the event without a payload.
  Run(TrackSessionStartAsync(payload.is_null() ? Payload::object() : std::move(payload)));
}

Task<> AnalyticsSender::TrackSessionStartAsync(Payload payload) {
  co_await Until([this] { return _isInitialized; });
  SendEvent("session-start", WithInstallSource(std::move(payload)));
}

void AnalyticsSender::TrackShelfOpen(const std::string& bundleId) {
  SendEvent("shelf-open", {{"bundle_id", bundleId}});
}

void AnalyticsSender::TrackShelfClick(const std::string& bundleId, bool isInstalled,
                                      const std::string& area, int order) {
  SendEvent("shelf-click", ShelfClick(bundleId, isInstalled, area, order));
}

Payload AnalyticsSender::WithInstallSource(Payload payload) const {
  // A missing value leaves its key out altogether instead of sending null.
  if (_androidInstallReferrer) payload["android_install_referrer"] = *_androidInstallReferrer;
  if (_appleAppTransactionId) payload["apple_app_transaction_id"] = *_appleAppTransactionId;
  return payload;
}

}  // namespace Korrelo::Lumeta
