/*
 * Builds the services of the version check when the scope starts and takes them down in a set
 * order when it is destroyed, since they hold references to one another.
 */
#include "services/update/update_app_scope.h"

namespace Korrelo::Lumeta {

void UpdateAppScope::OnStarted() {
  // The gate and the analytics come before the pop-up service, and that before the update service,
  // because they are passed on by reference.
  _parentalGateService = std::make_unique<MathParentalGateService>();
  _updateAppRequestDataService = std::make_unique<UpdateAppRequestDataService>(_updateAppData);
  _updateAppAnalytics = std::make_unique<FirebaseUpdateAppAnalytics>();
  _updateAppPopupService = std::make_unique<UpdateAppPopupService>(
      _updateAppData, *_updateAppAnalytics, *_parentalGateService);
  _updateAppService = std::make_unique<Lumeta::UpdateAppService>(
      _updateAppData, *_updateAppRequestDataService, *_updateAppPopupService, *_updateAppAnalytics);
}

void UpdateAppScope::OnDestroyed() {
  if (!_updateAppService) return;
  _updateAppService.reset();
  _updateAppAnalytics->Dispose();
  _updateAppPopupService->Dispose();
  _parentalGateService->Dispose();

  // Freed after the Dispose calls, with the pop-up service first, because it refers to the
  // analytics and the gate.
  _updateAppPopupService.reset();
  _updateAppAnalytics.reset();
  _updateAppRequestDataService.reset();
  _parentalGateService.reset();
}

}  // namespace Korrelo::Lumeta
