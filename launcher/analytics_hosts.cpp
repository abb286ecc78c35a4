/*
 * Puts the analytics components on a single object that stays when scenes change, so that they are
 * set up once for the whole run. The order matters where one is handed to another: the sender, the
 * attribution host and the pause compositor are added before the components that hold references
 * to them.
 */
#include "analytics/attribution/ad_attribution_token_service.h"
#include "analytics/experiments/ab_test_enabler.h"
#include "analytics/game_events/firebase_event_sender.h"
#include "analytics/observers/for_parents_observer.h"
#include "analytics/observers/shelf_click_observer.h"
#include "analytics/session/analytic_service.h"
#include "launcher/launch.h"

namespace Korrelo::Lumeta {

// The app's hosts only: with the toolkit's beside them, events would be sent twice.
void AddAnalyticsHosts(Scene& scene) {
  SceneObject& hosts = scene.AddObject("Analytics");
  hosts.KeepAcrossScenes();

  auto& sender = hosts.Add<AnalyticsSenderHost>();
  auto& attribution = hosts.Add<AppsFlyerServiceHost>();
  hosts.Add<AdAttributionTokenServiceHost>();
  hosts.Add<FirebaseSettings>();

  auto& compositor = hosts.Add<ApplicationPauseCompositor>();
  hosts.Add<MmpServiceHost>()._pauseCompositor = compositor;

  hosts.Add<ForParentsObserverHost>()._analyticsSender = sender;
  auto& shelf = hosts.Add<ShelfClickObserverHost>();
  // A click on the shelf needs both ways out, the event sender and the attribution service; the
  // observer for parents gets the sender alone.
  shelf._analyticsSender = sender;
  shelf._appsFlyerService = attribution;

  AddExperimentClient(hosts, {{{"parental-gate", AppStorageKey::ParentalGate}}});
}

}  // namespace Korrelo::Lumeta
