#pragma once

#include <functional>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menu/main_menu/camera_movement.h"

namespace Korrelo::Lumeta {

enum class MainMenuState {
  FocusingOnGames,
  FocusedOnGames,
  FocusingOnStartScreen,
  FocusedOnStartScreen,
};

// Takes the camera between the start screen and the games, and scrolls the games under the finger.
class MainMenuController : public Component {
 public:
  // Outlives the scene, so that the menu reopens as it was left.
  inline static MainMenuState s_MainMenuState = MainMenuState::FocusedOnStartScreen;
  inline static Ref<MainMenuController> Instance;

  Ref<Button> _returnToStartScreenButton;
  Ref<Button> _forParentsButton;
  Ref<Button> _goToGamesButton;
  Ref<Button> _shelfButton;
  Ref<Image> _goToGamesImage;
  Ref<SceneObject> KorreloSkeleton;
  // The camera's lowest and highest place among the games. Both must be above 0, which stands for
  // "no stored height".
  float minGamesCameraYOffset = 10.81f;
  float maxGamesCameraYOffset = 20.57f;
  Ref<Camera> _camera;
  // Its height on the start screen.
  float mainCameraYOffset = 0;
  AudioClip clickSFX;
  float dragSpeed = 1;
  // What is left of the scrolling speed after each frame.
  float inertiaDamping = 0.95f;

  void SetSceneState(MainMenuState state);

  void GoToGames();
  void ReturnToMainScreen();
  void OpenForParentsScene();
  void OpenShelfScene();
  void OnEscapeButtonClicked();

  // Brings the icon into view, runs `launch`, and stores the height to come back to.
  void FocusOnObjectBeforeLaunch(const SceneObject& icon, std::function<void()> launch);
  void BlockTouch(bool isLoadingGame);
  static void ResetMenuSavedPosition();
  void PlayClickSound() const;

  bool IsGameOpening() const { return _isGameOpening; }
  void SetGameOpeningStatus(bool isOpening) { _isGameOpening = isOpening; }
  float MinGamesCameraYOffset() const { return minGamesCameraYOffset; }
  float MaxGamesCameraYOffset() const { return maxGamesCameraYOffset; }
  Vec2 MainCameraPosition() const;
  Vec2 GamesCameraPosition() const;
  static float ClampYValue(float yValue, float lowerRange, float upperRange);

  // The dragSpeed at which a view of this height, in units, stays under a moving finger.
  float DragSpeedToFollow(float viewHeight) const;
  // One frame of scrolling by the primary pointer, in place of the touches.
  void ProcessInputEditor();
  // Units a second, downwards. A touch sets it; each frame after, inertiaDamping takes its share.
  float ScrollVelocity() const { return yVelocity; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void ProcessTouches();
  void ApplyInertia();
  void LowerCamera(float distance);
  void PulsePlayButton();
  float StoredGamesHeight() const;
  bool MayLeave() const;

  Ref<Camera> _cameraMain;
  std::optional<CameraMovement> _cameraMovement;
  TweenHandle _returnMove;
  bool _isGameOpening = false;
  float yVelocity = 0;  // Units a second, downwards.
  int lastTouchId = -1;
  float _lastPointerY = 0;
  bool _isClicked = false;  // The return move is under way.
  Vec2 _playButtonScale{1, 1};
  bool _isLoadingGame = false;
};

}  // namespace Korrelo::Lumeta
