#pragma once

#include <string>

#include "menu/onboarding/page_service.h"

namespace Korrelo::Lumeta {

// The onboarding counts as shown from its first page on, and ends in the main menu.
class OnboardingPageService final : public PageService {
 public:
  using PageService::PageService;

 protected:
  void OnInitialized() override;
  void ExitScene() override;

 private:
  void OnFadeEnded(float alpha);
  Task<> LoadMainMenuAsync();

  std::string _nextSceneName = "MainMenu";
};

}  // namespace Korrelo::Lumeta
