/*
 * The first manager created becomes the shared instance. It sizes the main camera for the kind of
 * screen, does so again when the screen's size changes, and opens the final popup when the game
 * ends.
 */
#include "gameplay/runner/game_manager.h"

#include "app/game_number/game_number.h"
#include "app/screen/screen_utils.h"
#include "engine/device/application.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "gameplay/ending/final_popup.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

int GameManager::GetCurrentGame() { return CurrentGameNumber(); }

void GameManager::OnCreate() {
  // A second manager leaves before it can touch the shared instance or the camera.
  if (Instance) return RemoveFromObject();
  Instance = this;
  FitCamera();
}

// A window can change its shape in the middle of a game.
void GameManager::OnUpdate() {
  if (Screen::Size() != _fittedScreen) FitCamera();
}

void GameManager::FitCamera() {
  // Keeping the size stops OnUpdate from fitting the camera again at every frame.
  _fittedScreen = Screen::Size();
  const Ref<Camera> camera = Camera::Main();
  if (ScreenUtils::IsPhone()) {
    camera->SetOrthographicSize(_middlePhoneCameraSize);
    Log::Info("IsPhone");
  } else if (ScreenUtils::IsTablet()) {
    camera->SetOrthographicSize(_tabletPhoneCameraSize);
    Log::Info("IsTablet");
  } else {
    camera->SetOrthographicSize(_longPhoneCameraSize);
    Log::Info("IsLongPhone");
  }
}

void GameManager::EndGame() {
  // The exchange sets the flag and gives its old value, so a repeated call finds true and does
  // nothing until OnStart clears it.
  if (!std::exchange(_endOnce, true)) Ref(FindFirst<FinalPopup>())->StartPopup();
}

void FPSLimiter::OnCreate() { Application::SetTargetFrameRate(maxFps); }

}  // namespace Korrelo::Lumeta
