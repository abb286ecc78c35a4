/*
 * Runs the initializers that have to precede the first scene, in a fixed order: the safe area,
 * then the language correction, then the app set id and lifecycle classes.
 */
#include "analytics/client/toolkit_client.h"
#include "app/safe_area/safe_area_service.h"
#include "launcher/launch.h"
#include "menu/localization/correction_of_localization.h"

namespace Korrelo::Lumeta {

// What must have happened before the first scene loads.
void RunStartHooks() {
  SafeAreaServiceSingleton::Initialize();
  CorrectionOfLocalization::ApplyLocalizationCorrectionsBeforeSceneLoad();

  AppSetIdManager::Initialize();
  ApplicationLifecycleObserver::Initialize();
  Korrelo::Services::Analytics::AppSetID::AppSetIdManager::Initialize();
  MMP::Analytics::ApplicationLifecycleObserver::Initialize();
}

}  // namespace Korrelo::Lumeta
