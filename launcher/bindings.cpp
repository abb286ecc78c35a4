#include "app/seams/game_reports.h"
#include "app/seams/parental_gate_state.h"
#include "app/seams/start_up_services.h"
#include "launcher/launch.h"
#include "menu/rate_us/rate_us.h"
#include "parents/gate/parental_gate_math.h"
#include "services/alerts/alert_window.h"

namespace Korrelo::Lumeta {

// The calls that app/ and gameplay/ make into the folders above them.
void BindSeams() {
  TheParentalGateState().IsPopupShown = ParentalGateMath::IsShown;
  TheStartUpServices().AddRateUs = [](SceneObject& object) { object.Add<RateUs>(); };
  TheGameReports().IncreamentRateScore = [](int increment) {
    if (RateUs::instance) RateUs::instance->IncreamentScore(increment);
  };
  Plugins::inWindowAlerts = {AlertWindow::Show, AlertWindow::Dismiss};
}

}  // namespace Korrelo::Lumeta
