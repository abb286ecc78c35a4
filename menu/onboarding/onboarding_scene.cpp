/*
 * Builds an upright view for phones and a wide one for tablets, both inactive, and hands them to
 * the lifetime scope, which activates one. The recipes are only stored here; the scope has the
 * chosen view load its templates.
 */
#include "menu/onboarding/onboarding_scene.h"

#include "app/startup/service_lifetime_scope.h"
#include "engine/input/event_system.h"
#include "engine/input/modal_layer.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scene.h"
#include "menu/onboarding/onboarding_lifetime_scope.h"
#include "menu/onboarding/page_templates.h"

namespace Korrelo::Lumeta {
namespace {

OnboardingView& AddView(Scene& scene, PageShape shape) {
  const bool isPhone = shape == PageShape::Upright;
  Canvas& canvas = AddCanvas(
      scene, isPhone ? "OnboardingPhone" : "OnboardingTablet",
      {.referenceSize = isPhone ? Vec2(1080, 1920) : Vec2(1920, 1200), .showWholeReference = true});
  // Stays off until the scope chooses it.
  canvas.Object().SetActive(false);

  // It lies behind the pages, so that the opening fade has something to uncover.
  AddWelcomePicture(canvas, shape);
  auto& view = canvas.Object().Add<OnboardingView>();
  view.WelcomePageView.recipe = WelcomeTemplate(shape);
  view.CommentsPageView.recipe = CommentsTemplate(shape);
  // The members are initialized in the order written, so the fade's panel is added after the pages
  // and lies over them.
  view.ViewInstances = {.OnboardingCanvas = canvas,
                        .PagesParent = AddRect(canvas, "Pages").Object(),
                        .FadeScreen = AddPanel(canvas, "FadeScreen", kWhite)};
  // Up while the fade is on.
  view.ViewInstances.FadeScreen->Object().Add<ModalLayer>();
  return view;
}

}  // namespace

void BuildOnboardingScene(Scene& scene) {
  scene.AddObject("Camera").Add<Camera>();
  AddStandardEventSystem(scene);

  OnboardingView& phone = AddView(scene, PageShape::Upright);
  OnboardingView& tablet = AddView(scene, PageShape::Wide);
  auto& scope = scene.AddObject("OnboardingScope").Add<OnboardingLifetimeScope>();
  // Looked up while the scene is being built, so the service scope has to exist by then; the
  // parental gate is resolved through it.
  scope.parent = FindFirst<ServiceLifetimeScope>();
  scope._onboardingViewPhone = phone;
  scope._onboardingViewTablet = tablet;
  scope._onboardingData.TapSound = AudioClip("sounds/click");
}

}  // namespace Korrelo::Lumeta
