#pragma once

#include "analytics/identifiers/device_info_provider.h"
#include "analytics/store/analytics_event.h"

namespace Korrelo::Lumeta {

class IEventEnricher {
 public:
  virtual ~IEventEnricher() = default;
  // Gives the event with the identifiers and the time filled in.
  virtual Task<AnalyticsEvent> EnrichEventAsync(AnalyticsEvent event, CancelToken token) = 0;
};

// At the start of a run it waits for the App Set ID, which may take 10 s.
class EventEnricher final : public IEventEnricher {
 public:
  EventEnricher(IDeviceInfoProvider& deviceInfoProvider, const AppSetIdState& appSet)
      : _deviceInfoProvider(deviceInfoProvider), _appSet(appSet) {}

  Task<AnalyticsEvent> EnrichEventAsync(AnalyticsEvent event, CancelToken token) override;

 private:
  IDeviceInfoProvider& _deviceInfoProvider;
  const AppSetIdState& _appSet;
};

}  // namespace Korrelo::Lumeta
