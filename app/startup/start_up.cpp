/*
 * Replaces sceneToLoad while the onboarding has not been shown yet.
 */
#include "app/startup/start_up.h"

#include "app/seams/start_up_services.h"

namespace Korrelo::Lumeta {

void StartUp::StartGame() {
  if (!TheStartUpServices().IsOnboardingShown()) sceneToLoad = _onboardingScene;
}

}  // namespace Korrelo::Lumeta
