/*
 * Fills in the function hooks through which the lower folders reach features above them, so that
 * they need not include those features' headers. Launch calls this before the start hooks and the
 * start-up scene, which may then use the hooks. Few of the objects behind them exist that early,
 * so the functions look up their instances when they are called, not when they are bound.
 */
#include "analytics/attribution/apps_flyer_service.h"
#include "analytics/game_events/firebase_event_sender.h"
#include "analytics/game_events/playtime.h"
#include "app/seams/game_reports.h"
#include "app/seams/parental_gate_state.h"
#include "app/seams/start_up_services.h"
#include "devtools/console/clear_prefs_action.h"
#include "engine/inject/container.h"
#include "launcher/launch.h"
#include "menu/onboarding/onboarding_saves.h"
#include "menu/rate_us/rate_us.h"
#include "parents/gate/parental_gate_math.h"
#include "parents/shelf_data/shelf_data.h"
#include "platform/base/log.h"
#include "services/alerts/alert_window.h"
#include "services/reminders/notification_controller.h"
#include "services/update/update_app_scope.h"

namespace Korrelo::Lumeta {
namespace {

void BindGameAnalytics(GameReports& reports) {
  // The timer is added to the object that the caller passes, so it shares that object's lifetime.
  reports.AddPlayTimer = [](SceneObject& object) { object.Add<Playtime>(); };
  reports.SendGameCompletion = FirebaseEventSender::SendGameCompletion;
  reports.SendGameExit = FirebaseEventSender::SendGameExit;
  reports.SendAttributionEvent = [](std::string_view name) {
    // Looked up anew for each event, because the host is added only with the start-up scene, after
    // the binding.
    AppsFlyerServiceHost::Instance()->AppsFlyerService().SendEvent(name);
  };
}

void AddReminders(SceneObject& object, const ReminderSettings& settings) {
  auto& controller = object.Add<NotificationController>();
  controller.RegisterOnStart = settings.registerOnStart;
  controller.appTitleTermKey = settings.appTitleTermKey;
  // The timers are optional: one that is not given leaves the controller's own default in place,
  // where assigning regardless would need a made-up value.
  if (settings.firstTimer) controller.firstNotificationTimer = *settings.firstTimer;
  if (settings.repeatTimer) controller.repeatNotificationTimer = *settings.repeatTimer;
}

Task<> ValidateAppVersion(CancelToken token) {
  // This is no coroutine itself: it hands on the service's task, which gets the caller's token, so
  // cancelling that reaches the check directly.
  return Ref(UpdateAppScope::Instance())->UpdateAppService()->ValidateAppVersionAsync(token);
}

}  // namespace

// The calls that app/ and gameplay/ make into the folders above them.
void BindSeams() {
  TheParentalGateState().IsPopupShown = ParentalGateMath::IsShown;
  TheStartUpServices().AddShelfData = [](SceneObject& object) { object.Add<ShelfData>(); };
  TheStartUpServices().AddRateUs = [](SceneObject& object) { object.Add<RateUs>(); };
  TheGameReports().IncreamentRateScore = [](int increment) {
    // Without a RateUs the increment is dropped; it is not kept for one that is added later.
    if (!RateUs::instance) return;
    Log::Info("Incrementing");
    RateUs::instance->IncreamentScore(increment);
  };
  TheStartUpServices().AddNotificationController = AddReminders;
  TheStartUpServices().ValidateAppVersionAsync = ValidateAppVersion;
  TheStartUpServices().RegisterClearPrefsAction = [](Container& builder) {
    builder.Register<ClearPrefsAction>();
  };
  Plugins::inWindowAlerts = {AlertWindow::Show, AlertWindow::Dismiss};
  BindGameAnalytics(TheGameReports());
  TheStartUpServices().IsOnboardingShown = OnboardingSaves::IsShown;
}

}  // namespace Korrelo::Lumeta
