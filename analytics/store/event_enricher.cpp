/*
 * Fills in the app, device and time at once, then waits for the App Set ID state before adding the
 * vendor ID.
 */
#include "analytics/store/event_enricher.h"

#include "engine/device/application.h"

namespace Korrelo::Lumeta {

Task<AnalyticsEvent> EventEnricher::EnrichEventAsync(AnalyticsEvent event, CancelToken token) {
  event.bundle_id = Application::PackageId();
  event.platform = _deviceInfoProvider.GetPlatform();
  event.device = _deviceInfoProvider.GetDeviceType();
  // Read before the wait, which therefore does not shift it.
  event.timestamp = _deviceInfoProvider.GetUnixTimestamp();
  co_await Until([this] { return _appSet.isInitialized; }, token);
  event.vendor_id = _deviceInfoProvider.GetVendorId();
  co_return event;
}

}  // namespace Korrelo::Lumeta
