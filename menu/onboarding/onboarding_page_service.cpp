/*
 * Records the onboarding as shown and starts its music, and on leaving reports its completion,
 * fades to white and loads the main menu. If another transition's fade ends first, the orientation
 * is reverted from there.
 */
#include "menu/onboarding/onboarding_page_service.h"

#include "analytics/attribution/apps_flyer_service.h"
#include "analytics/client/analytics_sender.h"
#include "app/sound/background_music.h"
#include "app/transition/scene_transition.h"
#include "engine/tween/tween.h"
#include "menu/onboarding/onboarding_saves.h"
#include "menu/onboarding/rotate_screen_service.h"
#include "parents/gate/parental_gate_math.h"

namespace Korrelo::Lumeta {

void OnboardingPageService::OnInitialized() {
  SceneTransition::_instance().FadeEnded.Subscribe(*this,
                                                   [this](float alpha) { OnFadeEnded(alpha); });
  OnboardingSaves::SetShown(true);
  BackgroundMusic::PlayMainMenuBackgroundMusic("sounds/menu-melody");
}

void OnboardingPageService::ExitScene() {
  AppsFlyerServiceHost::Instance()->AppsFlyerService().SendEvent(AFEventID::kOnboardingCompleted);
  AnalyticsSenderHost::Instance()->AnalyticsSender().TrackOnBoardingPass();
  Run(LoadMainMenuAsync());
}

// Something else is taking the user out of the onboarding.
void OnboardingPageService::OnFadeEnded(float) {
  // One fade is enough: a later one must not revert again.
  SceneTransition::_instance().FadeEnded.Unsubscribe(*this);
  RevertOrientation();
}

Task<> OnboardingPageService::LoadMainMenuAsync() {
  const Ref<Image> fade = _onboardingViewInstances.FadeScreen;
  // Made transparent before it is activated, so that it can't flash up opaque.
  fade->SetColor(kWhite.WithAlpha(0));
  fade->Object().SetActive(true);
  co_await Tween::Fade(*fade, 1, kFadeTime);

  // Asked before the revert, while the answer still tells whether the screen is about to turn.
  if (_rotateScreenService.NeedRevertOrientation()) {
    _parentalGateMath->SetUpCanvasScale(ParentalGateMath::Orientation::Horizontal);
  }
  // Awaited under the opaque fade, so the next scene starts loading only after the turn.
  co_await _rotateScreenService.RevertOrientationAsync();
  co_await Scenes::Load(_nextSceneName);
}

}  // namespace Korrelo::Lumeta
