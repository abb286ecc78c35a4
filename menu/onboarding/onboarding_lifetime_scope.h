#pragma once

#include "engine/inject/lifetime_scope.h"
#include "menu/onboarding/onboarding_view.h"
#include "menu/onboarding/page.h"

namespace Korrelo::Lumeta {

// Chooses the layout, and builds the pages and their flow. Its parent supplies the parental gate.
class OnboardingLifetimeScope : public LifetimeScope {
 public:
  // Both start inactive.
  Ref<OnboardingView> _onboardingViewPhone;
  Ref<OnboardingView> _onboardingViewTablet;
  OnboardingData _onboardingData;

 protected:
  void Configure(Container& builder) override;

 private:
  static void RegisterServices(Container& builder);
  static void RegisterPages(Container& builder, OnboardingView& view);
};

}  // namespace Korrelo::Lumeta
