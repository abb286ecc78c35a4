#pragma once

#include "analytics/attribution/apps_flyer_service.h"
#include "analytics/session/application_pause_compositor.h"
#include "analytics/session/session_start_tracker.h"

namespace Korrelo::Lumeta {

class IAnalyticService {
 public:
  virtual ~IAnalyticService() = default;
};

// Reports the first start of an install, and the start of each session: one second into the run,
// and from then on whenever the app regains focus.
class AnalyticService final : public IAnalyticService, public Owner {
 public:
  AnalyticService(AnalyticsSender& analyticsSender, IAppsFlyerService& appsFlyerService,
                  SessionStartTracker sessionStartTracker,
                  Ref<ApplicationPauseCompositor> pauseCompositor);

  void TrackSessionBegin();
  void Dispose();

 private:
  Task<> TrackFirstStartAsync();
  Task<> DelayedSendSessionBegin();

  Ref<AnalyticsSender> _analyticsSender;
  IAppsFlyerService& _appsFlyerService;
  SessionStartTracker _sessionStartTracker;
  Ref<ApplicationPauseCompositor> _pauseCompositor;
  CancelSource _cts;
};

class MmpServiceHost : public ComponentSingleton<MmpServiceHost> {
 public:
  // It must live as long as the host: put it on the same object.
  Ref<ApplicationPauseCompositor> _pauseCompositor;

  IAnalyticService& AnalyticService();

 private:
  void OnStarted() override { AnalyticService(); }

  std::unique_ptr<IAnalyticService> _analyticService;
};

}  // namespace Korrelo::Lumeta
