/*
 * Runs the menu as a machine of four states, two at rest and two for the camera moves between
 * them. A button's handler enters a Focusing state and starts a move, whose completion enters the
 * matching Focused state. Scrolling works only in FocusedOnGames, where touches set a velocity
 * that the inertia then spends. When a game is launched the camera's height is stored, and the
 * next menu starts from it, since the state outlives the scene.
 */
#include "menu/main_menu/main_menu_controller.h"

#include <algorithm>
#include <cmath>

#include "app/back_key/escape_button_click_handler.h"
#include "app/quit_popup/quit_game_popup.h"
#include "app/sound/background_music.h"
#include "app/transition/scene_transition.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/time.h"
#include "engine/device/prefs.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/input/modal_layer.h"
#include "engine/render/rendering.h"
#include "menu/rate_us/rate_us.h"
#include "parents/gate/parental_gate_math.h"
#include "parents/shelf_badge/shelf_canvas_controller.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

using enum MainMenuState;

constexpr std::string_view kSavedPosition = "savedPosition";
constexpr float kViewMoveSeconds = 2;
constexpr float kPulseSeconds = 0.1f;
constexpr float kPulseScale = 1.1f;
// The share of a drag that moves the camera at once; the rest goes through the inertia.
constexpr float kDirectShare = 1.0f / 2000;
// Units a second. Damping alone never brings the speed to 0, so the coasting is cut off here.
constexpr float kLeastVelocity = 0.01f;
constexpr int kGamesBeforeFirstRating = 2;
constexpr int kGamesBetweenRatings = 10;

// The move of a menu that was left on its way ended with that scene.
MainMenuState AtRest(MainMenuState state) {
  // Reopened in a Focusing state, the menu would have no move whose completion could take it any
  // further.
  if (state == FocusingOnGames) return FocusedOnGames;
  return state == FocusingOnStartScreen ? FocusedOnStartScreen : state;
}

}  // namespace

void MainMenuController::OnCreate() {
  Input::SetMultiTouch(true);
  _cameraMain = Camera::Main();
  Instance = this;
  _returnToStartScreenButton->onClick.Subscribe(*this, [this] { ReturnToMainScreen(); });
  _goToGamesButton->onClick.Subscribe(*this, [this] { GoToGames(); });
  _forParentsButton->onClick.Subscribe(*this, [this] { OpenForParentsScene(); });
  _shelfButton->onClick.Subscribe(*this, [this] { OpenShelfScene(); });
  EscapeButtonClickHandler::Subscribe(*this, [this] { OnEscapeButtonClicked(); });
  _cameraMovement.emplace(*_camera, minGamesCameraYOffset, maxGamesCameraYOffset);
}

void MainMenuController::OnStart() {
  SetSceneState(AtRest(s_MainMenuState));
  BackgroundMusic::PlayMainMenuBackgroundMusic("sounds/menu-melody");
  if (RateUs::instance) {
    RateUs::instance->ShowIfNeeded(kGamesBeforeFirstRating, kGamesBetweenRatings);
  }
  Rendering::ReleaseUnused();
  _isGameOpening = false;
}

// The Focusing states leave the camera to the move that the caller starts, while the Focused ones
// put it in its place themselves. That is what positions the camera when OnStart enters a state
// without any move.
void MainMenuController::SetSceneState(MainMenuState state) {
  s_MainMenuState = state;
  switch (state) {
    case FocusingOnGames:
      _goToGamesImage->raycastTarget = false;
      PulsePlayButton();
      break;
    case FocusedOnGames:
      Log::Info("FocusedOnGames");
      KorreloSkeleton->SetActive(false);
      // After ReturnToMainScreen has reset the stored height this is the highest place, which is
      // also where the move of GoToGames ends, so the camera does not jump.
      _cameraMain->Object().SetPosition({GamesCameraPosition().x, StoredGamesHeight()});
      _returnToStartScreenButton->Object().SetActive(true);
      break;
    case FocusingOnStartScreen:
      KorreloSkeleton->SetActive(true);
      _goToGamesImage->raycastTarget = true;
      // Inertia stands still outside FocusedOnGames, so speed left over from a flick would
      // otherwise carry on at the next visit to the games.
      yVelocity = 0;
      break;
    case FocusedOnStartScreen:
      KorreloSkeleton->SetActive(true);
      _cameraMain->Object().SetPosition(MainCameraPosition());
      _returnToStartScreenButton->Object().SetActive(false);
      break;
  }
}

// The scale is read anew at each press, so the previous pulse must have ended, or the button would
// settle at an enlarged size. The whole pulse takes 0.2 seconds.
void MainMenuController::PulsePlayButton() {
  SceneObject& button = _goToGamesButton->Object();
  _playButtonScale = button.Scale();
  Run(Sequence()
          .Append(Tween::Scale(button, _playButtonScale * kPulseScale, kPulseSeconds))
          .Append(Tween::Scale(button, _playButtonScale, kPulseSeconds)));
}

// With the default limits a stored 5 gives 10.81, a stored 25 gives 20.57, and 0 gives 20.57 as
// well, being no height at all.
float MainMenuController::StoredGamesHeight() const {
  const float stored = Prefs::GetFloat(kSavedPosition);
  // Not a number fails this test too.
  return stored > 0 ? ClampYValue(stored, minGamesCameraYOffset, maxGamesCameraYOffset)
                    : maxGamesCameraYOffset;
}

void MainMenuController::GoToGames() {
  // The button comes into reach before the return move has ended.
  _returnMove.Kill(Finish::Yes);
  PlayClickSound();
  // Has to follow the kill above: the return move's completion sets FocusedOnStartScreen, which
  // would overwrite this state.
  SetSceneState(FocusingOnGames);
  Run(Tween::Move(_cameraMain->Object(), GamesCameraPosition(), kViewMoveSeconds)
          .Eased(Ease::InOutSine)
          .OnComplete([this] { SetSceneState(FocusedOnGames); }));
}

// A second call during the return move is turned away by _isClicked, which only the move's
// completion clears. A game that is opening also keeps the camera where it is needed.
void MainMenuController::ReturnToMainScreen() {
  if (_isClicked || _isGameOpening) return;
  _returnToStartScreenButton->SetEnabled(false);
  _isClicked = true;
  PlayClickSound();
  SetSceneState(FocusingOnStartScreen);
  _returnMove = Run(
      Tween::Move(_cameraMain->Object(), MainCameraPosition(), kViewMoveSeconds).OnComplete([this] {
        ResetMenuSavedPosition();
        SetSceneState(FocusedOnStartScreen);
        _returnToStartScreenButton->SetEnabled(true);
        _isClicked = false;
      }));
}

// A return move does not stand in the way of leaving, because AtRest settles its state when the
// menu reopens.
bool MainMenuController::MayLeave() const {
  return s_MainMenuState != FocusingOnGames && !_isGameOpening;
}

void MainMenuController::OpenForParentsScene() {
  if (!MayLeave()) return;
  PlayClickSound();
  ParentalGateMath::instance->ShowFor(*this, [this] {
    Run(SceneTransition::_instance().LoadSceneAsyncWithTransition("ForParents", 1));
  });
}

void MainMenuController::OpenShelfScene() {
  if (!MayLeave()) return;
  ShelfCanvasController::instance->OnShelfButtonPressed();
}

// With the gate or the quit pop-up showing, the key gives no more than a click here. During a
// camera move it does nothing.
void MainMenuController::OnEscapeButtonClicked() {
  if (_isGameOpening) return;
  const Ref<QuitGamePopup>& quitPopup = QuitGamePopup::Instance;
  if (ParentalGateMath::IsShown() || quitPopup->IsPopupShowed) {
    PlayClickSound();
  } else if (s_MainMenuState == FocusedOnGames) {
    ReturnToMainScreen();
  } else if (s_MainMenuState == FocusedOnStartScreen) {
    PlayClickSound();
    quitPopup->ShowPopup();
  }
}

void MainMenuController::FocusOnObjectBeforeLaunch(const SceneObject& icon,
                                                   std::function<void()> launch) {
  // Set before the camera moves, so that other icons, the return button and the ways out of the
  // menu are refused from now on. OnStart or SetGameOpeningStatus clears it.
  _isGameOpening = true;
  _cameraMovement->FocusOnGame(icon, [this, launch = std::move(launch)] {
    launch();
    // Read after the focusing move, so the stored height is one that has the icon in view.
    Prefs::SetFloat(kSavedPosition, _camera->Object().Position().y);
  });
}

// Stops the scrolling in OnUpdate as well as the two buttons.
void MainMenuController::BlockTouch(bool isLoadingGame) {
  _isLoadingGame = isLoadingGame;
  _goToGamesButton->SetEnabled(!isLoadingGame);
  _returnToStartScreenButton->SetEnabled(!isLoadingGame);
}

void MainMenuController::ResetMenuSavedPosition() { Prefs::SetFloat(kSavedPosition, 0); }

void MainMenuController::PlayClickSound() const { SoundManager::PlaySound(clickSFX); }

Vec2 MainMenuController::MainCameraPosition() const {
  return {_cameraMain->Object().Position().x, mainCameraYOffset};
}

Vec2 MainMenuController::GamesCameraPosition() const {
  return {_cameraMain->Object().Position().x, maxGamesCameraYOffset};
}

// Not a number comes back unchanged, so StoredGamesHeight has to rule it out first.
float MainMenuController::ClampYValue(float yValue, float lowerRange, float upperRange) {
  return yValue < lowerRange ? lowerRange : std::min(yValue, upperRange);
}

// In a frame where the finger crosses a share s of the screen, ProcessTouches moves the camera by
// s * dragSpeed / 2000, and ApplyInertia adds s * dragSpeed * inertiaDamping, the frame time
// cancelling out. Together they must make s * viewHeight. For a view of 10 units and a damping of
// 0.95 that gives 10 / 0.9505, about 10.52.
float MainMenuController::DragSpeedToFollow(float viewHeight) const {
  return viewHeight / (kDirectShare + inertiaDamping);
}

void MainMenuController::OnUpdate() {
  if (ParentalGateMath::IsShown() || s_MainMenuState != FocusedOnGames || _isLoadingGame) {
    return;
  }
  // The touches are read raw, so they are the menu's only while no pop-up or cover is up.
  if (ModalLayer::Reaches(Object())) ProcessTouches();
  // Comes after the touches because most of this frame's drag is applied here, through the
  // velocity just set. It also runs under a pop-up, so a flick coasts to its end.
  ApplyInertia();
}

void MainMenuController::ProcessTouches() {
  for (const Touch& touch : Input::Touches()) {
    // The finger that came down last does the scrolling, and the moves of the others are skipped.
    if (touch.phase == Touch::Phase::Began) lastTouchId = touch.fingerId;
    if (touch.phase != Touch::Phase::Moved || touch.fingerId != lastTouchId) continue;
    const float screens = touch.delta.y / static_cast<float>(Screen::Height());
    Log::Info("Delta Touch position: (0.00, {:.2f}, 0.00)", screens);
    LowerCamera(screens * dragSpeed * kDirectShare);
    // With no time passed there is nothing to divide by, and the earlier velocity stays.
    if (Time::Delta() > 0) yVelocity = screens * dragSpeed / Time::Delta();
  }
}

// The distance counts from the previous call, so the pointer's height is stored at the end of each
// one, pressed or not. While the pointer is held the camera takes the whole distance directly and
// the velocity is only noted, to be spent by ApplyInertia after the release.
void MainMenuController::ProcessInputEditor() {
  const float pointerY = Input::PointerPosition().y;
  if (Input::PointerPressed()) {
    yVelocity = 0;
  } else if (Input::PointerHeld()) {
    const float distance = (pointerY - _lastPointerY) / kPixelsPerUnit;
    LowerCamera(distance * dragSpeed);
    if (Time::Delta() > 0) yVelocity = distance / Time::Delta();
  } else {
    ApplyInertia();
  }
  _lastPointerY = pointerY;
}

// The damping is applied once a frame: at 0.95, a speed of 10 drops below the cut-off after 135
// frames.
void MainMenuController::ApplyInertia() {
  if (std::abs(yVelocity) <= kLeastVelocity) return;
  yVelocity *= inertiaDamping;
  LowerCamera(yVelocity * Time::Delta());
}

// A negative distance raises the camera. The limits hold here for drags and inertia alike.
void MainMenuController::LowerCamera(float distance) {
  const Vec2 at = _camera->Object().Position();
  _camera->Object().SetPosition(
      {at.x, ClampYValue(at.y - distance, minGamesCameraYOffset, maxGamesCameraYOffset)});
}

}  // namespace Korrelo::Lumeta
