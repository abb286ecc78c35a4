#pragma once

#include <memory>

#include "app/singleton/component_singleton.h"
#include "services/update/parental_gate_service.h"
#include "services/update/update_app_analytics.h"
#include "services/update/update_app_popup_service.h"
#include "services/update/update_app_request_data_service.h"
#include "services/update/update_app_service.h"

namespace Korrelo::Lumeta {

// Makes and owns the services of the version check. It belongs in the start-up scene.
class UpdateAppScope : public ComponentSingleton<UpdateAppScope> {
 public:
  // Null until the scope has started, and after it has been destroyed.
  Ref<Lumeta::UpdateAppService> UpdateAppService() const { return _updateAppService.get(); }

  UpdateAppData _updateAppData;

 protected:
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  std::unique_ptr<IUpdateAppPopupService> _updateAppPopupService;
  std::unique_ptr<IParentalGateService> _parentalGateService;
  std::unique_ptr<UpdateAppRequestDataService> _updateAppRequestDataService;
  std::unique_ptr<Lumeta::UpdateAppService> _updateAppService;
  std::unique_ptr<UpdateAppAnalytics> _updateAppAnalytics;
};

}  // namespace Korrelo::Lumeta
