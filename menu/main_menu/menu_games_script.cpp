/*
 * Turns a tap on a game's icon into the launch of that game. A press that neither starts over the
 * UI nor becomes a drag goes to the menu controller, which brings the icon into view and then
 * calls back. The icon then blocks the menu's scrolling, plays its tap animation to the end and
 * loads its scene.
 */
#include "menu/main_menu/menu_games_script.h"

#include <algorithm>
#include <utility>

#include "app/transition/scene_transition.h"
#include "engine/audio/sound_manager.h"
#include "engine/input/event_system.h"
#include "engine/ui/canvas.h"
#include "menu/main_menu/main_menu_controller.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

// Leaves an idle loop that is already playing alone, so it does not start over.
void GameIconSkeletonAnimation::StartIdleAnimation() {
  if (_skeleton->CurrentName() != _idleAnimation) _skeleton->Loop(_idleAnimation);
}

float GameIconSkeletonAnimation::StartTapAnimation() {
  return _skeleton->Play(_tapAnimation).duration;
}

// Must run before a launch, since StartGame loads the name built here: number 7 gives "Game_7".
void MenuGamesScript::StartSettings() {
  _sceneName = "Game_" + std::to_string(_numberOfGame);
  _skeletonAnimation->StartIdleAnimation();
}

void MenuGamesScript::OnPointerDown(const PointerEvent& event) {
  if (IsPointerOverUI(event)) return;
  isPressed = true;
  initMousePosition = event.position;
}

void MenuGamesScript::OnDrag(const PointerEvent& event) {
  // Measured from where the press began, and never unset before the release: a finger that wanders
  // off and comes back still counts as dragging.
  if (Distance(initMousePosition, event.position) >= dragThreshold) isDragging = true;
}

void MenuGamesScript::OnPointerUp(const PointerEvent& event) {
  // Both flags are cleared whatever the outcome, so a cancelled press leaves nothing behind for
  // the next.
  const bool wasPressed = std::exchange(isPressed, false);
  const bool wasDragged = std::exchange(isDragging, false);
  if (wasPressed && !wasDragged && !event.cancelled) OnItemClicked();
}

bool MenuGamesScript::IsPointerOverUI(Vec2 screenPoint) {
  const EventSystem* system = EventSystem::Current();
  return system && std::ranges::any_of(system->RaycastAll(screenPoint), [](const Hit& hit) {
           return dynamic_cast<CanvasRaycaster*>(hit.raycaster.Get()) != nullptr;
         });
}

void MenuGamesScript::OnItemClicked() {
  if (MainMenuController::s_MainMenuState != MainMenuState::FocusedOnGames) {
    Log::Info("NOT FOCUSED ON ISLAND");
    return;
  }
  MainMenuController& menu = *MainMenuController::Instance;
  if (menu.IsGameOpening()) return;
  // The callback may run at once or after a camera move.
  menu.FocusOnObjectBeforeLaunch(Object(),
                                 [icon = Ref(*this)] { icon->Run(icon->StartGameWithDelay()); });
}

Routine MenuGamesScript::StartGameWithDelay() {
  SoundManager::PlaySound(audioClipToPlay);
  _mainMenuController->BlockTouch(true);
  co_await Seconds(_skeletonAnimation->StartTapAnimation());
  StartGame();
}

void MenuGamesScript::StartGame() {
  Run(SceneTransition::_instance().LoadSceneAsyncWithTransition(_sceneName, 1, kBlack));
}

}  // namespace Korrelo::Lumeta
