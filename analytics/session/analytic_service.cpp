/*
 * Starts two tasks when the service is constructed: one reports the first start after a bounded
 * wait for the attribution service, the other reports a session after a delay and then at each
 * return to focus. Both wait on the same cancel source, which Dispose cancels before it drops the
 * focus subscription. MmpServiceHost creates the service on first request and wires it to the
 * sender, the attribution service and the compositor.
 */
#include "analytics/session/analytic_service.h"

#include "engine/core/time.h"
#include "engine/localization/localization.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kSessionDelaySeconds = 1;
constexpr float kAttributionWaitSeconds = 5;

}  // namespace

AnalyticService::AnalyticService(AnalyticsSender& analyticsSender,
                                 IAppsFlyerService& appsFlyerService,
                                 SessionStartTracker sessionStartTracker,
                                 Ref<ApplicationPauseCompositor> pauseCompositor)
    : _analyticsSender(analyticsSender),
      _appsFlyerService(appsFlyerService),
      _sessionStartTracker(std::move(sessionStartTracker)),
      _pauseCompositor(std::move(pauseCompositor)) {
  Run(TrackFirstStartAsync());
  Run(DelayedSendSessionBegin());
}

void AnalyticService::TrackSessionBegin() {
  Log::Info("[MMP] Track session begin");
  _sessionStartTracker.TrackSessionBegin(Localization::CurrentLanguage(), _appsFlyerService.Id());
}

void AnalyticService::Dispose() {
  _cts.Cancel();
  if (_pauseCompositor) _pauseCompositor->OnApplicationPaused.Unsubscribe(*this);
}

Task<> AnalyticService::TrackFirstStartAsync() {
  if (!_appsFlyerService.IsInitialized()) {
    Log::Info("[MMP] Start waiting for AppsFlyer initialization");
    // The limit adds up frame times until they reach 5 s. After that the event goes out with
    // whatever Id() gives.
    for (float elapsed = 0;
         !_appsFlyerService.IsInitialized() && elapsed < kAttributionWaitSeconds;) {
      elapsed += Time::Delta();
      co_await NextFrame(_cts.Token());
    }
  }
  Log::Info("[MMPService] [MMP] send TrackFirstStart event");
  _analyticsSender->TrackFirstStart(std::nullopt, _appsFlyerService.Id());
}

Task<> AnalyticService::DelayedSendSessionBegin() {
  co_await Seconds(kSessionDelaySeconds, _cts.Token());
  TrackSessionBegin();
  // Subscribing only after the first report keeps a focus change during the initial delay from
  // sending a session of its own.
  if (!_pauseCompositor) co_return;
  _pauseCompositor->OnApplicationPaused.Subscribe(*this, [this](bool pauseStatus) {
    if (!pauseStatus) TrackSessionBegin();
  });
}

IAnalyticService& MmpServiceHost::AnalyticService() {
  // Both host instances must exist before the first call. Later calls return the same service.
  if (!_analyticService) {
    AnalyticsSender& sender = AnalyticsSenderHost::Instance()->AnalyticsSender();
    _analyticService = std::make_unique<Lumeta::AnalyticService>(
        sender, AppsFlyerServiceHost::Instance()->AppsFlyerService(), SessionStartTracker(sender),
        _pauseCompositor);
  }
  return *_analyticService;
}

}  // namespace Korrelo::Lumeta
