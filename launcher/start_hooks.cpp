#include "app/safe_area/safe_area_service.h"
#include "launcher/launch.h"
#include "menu/localization/correction_of_localization.h"

namespace Korrelo::Lumeta {

// What must have happened before the first scene loads.
void RunStartHooks() {
  SafeAreaServiceSingleton::Initialize();
  CorrectionOfLocalization::ApplyLocalizationCorrectionsBeforeSceneLoad();
}

}  // namespace Korrelo::Lumeta
