#pragma once

#include <string>

#include "app/startup/initial_settings.h"

namespace Korrelo::Lumeta {

// Goes on to sceneToLoad as it was set.
class IntroScene : public InitialSettings {
 protected:
  void StartGame() override {}
};

// Goes on to the onboarding instead, until that has been shown.
class StartUp : public IntroScene {
 public:
  std::string _onboardingScene = "Onboarding";

 protected:
  void StartGame() override;
};

}  // namespace Korrelo::Lumeta
