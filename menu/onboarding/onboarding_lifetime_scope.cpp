/*
 * Wires the onboarding together: it picks the tablet's or the phone's view, then registers the
 * services, the pages and the data they share. The page service takes its pages from the container
 * as a list of IPage.
 */
#include "menu/onboarding/onboarding_lifetime_scope.h"

#include "menu/onboarding/onboarding_page_service.h"
#include "menu/onboarding/pages.h"
#include "menu/onboarding/rotate_screen_service.h"
#include "parents/gate/parental_gate_math.h"

namespace Korrelo::Lumeta {
namespace {

template <class Page, class View>
void RegisterPage(Container& builder, Ref<View> view) {
  // The view is held by the factory, while the data is resolved only when the factory runs;
  // Configure can therefore register the data last.
  builder.Register<Page, IPage>([view](Container& container) {
    return std::make_unique<Page>(view, container.Resolve<OnboardingData>());
  });
}

}  // namespace

void OnboardingLifetimeScope::Configure(Container& builder) {
  const bool isTablet = DeviceLayoutExtensions::CurrentDeviceType() == DeviceType::Tablet;
  OnboardingView& view = isTablet ? *_onboardingViewTablet : *_onboardingViewPhone;
  // The other view stays inactive.
  view.Object().SetActive(true);

  RegisterServices(builder);
  RegisterPages(builder, view);
  builder.RegisterValue(_onboardingData);
}

void OnboardingLifetimeScope::RegisterServices(Container& builder) {
  builder.Register<RotateScreenService, IRotateScreenService>();
  builder.Register<OnboardingPageService, IOnboardingPageService>([](Container& container) {
    return std::make_unique<OnboardingPageService>(
        container.Resolve<IRotateScreenService>(), container.Resolve<OnboardingViewInstances>(),
        container.ResolveAll<IPage>(), container.Resolve<ParentalGateMath>());
  });
}

void OnboardingLifetimeScope::RegisterPages(Container& builder, OnboardingView& view) {
  // Comes before the page views' instances are read below, since RegisterPage copies each Ref at
  // once.
  view.LoadTemplates();
  builder.RegisterValue(view.ViewInstances);
  // In the order in which they are shown.
  RegisterPage<WelcomePage>(builder, view.WelcomePageView.instance);
  RegisterPage<CommentsPage>(builder, view.CommentsPageView.instance);
}

}  // namespace Korrelo::Lumeta
