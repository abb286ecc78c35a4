#pragma once

#include "analytics/client/application_lifecycle_observer.h"
#include "analytics/client/basic_analytics_sender.h"
#include "analytics/identifiers/analytics_constants.h"

// The toolkit's older event client. It shares the event folder and the preferences with the app's
// client, and nothing in memory: with both running, a stored event may be sent by each.

namespace Korrelo::MMP::Analytics {

using Lumeta::AnalyticsStorage;
using Lumeta::DeviceInfoProvider;
using Lumeta::EventEnricher;
using Lumeta::EventProcessor;

class ApplicationLifecycleObserver
    : public Lumeta::BasicLifecycleObserver<ApplicationLifecycleObserver> {};

// Posts a batch as one JSON array.
class AnalyticsHttpClient final : public Lumeta::AnalyticsHttpClient {
 private:
  HttpRequest BuildRequest(const Lumeta::EventList& events) const override;
};

// It knows nothing of the install referrer, so nothing waits for that.
class AnalyticsSender final : public Lumeta::BasicAnalyticsSender {
 public:
  AnalyticsSender();

  void TrackFirstStart(const std::optional<Lumeta::AbTestVariant>& abTestVariant,
                       const Lumeta::NullableString& appsflyerId);
  void TrackSessionBegin(const std::string& locale);
  void TrackShelfOpen() { SendEvent("shelf-open"); }
  void TrackShelfClick(const std::string& bundleId, bool isInstalled, const std::string& area,
                       int order, const Lumeta::NullableString& appsflyerId);

  static std::string GetAppStoreCountryCode() { return Lumeta::CurrentCountryCode(); }
};

class AnalyticsSenderHost
    : public Lumeta::BasicAnalyticsSenderHost<AnalyticsSenderHost, AnalyticsSender> {};

}  // namespace Korrelo::MMP::Analytics
