#pragma once

#include "engine/ui/button.h"

namespace Korrelo::Lumeta {

// Sizes the main camera for the screen's shape.
class MainMenuCameraSetings : public Component {
 public:
  float _tabletPhoneCameraSize = 5.4f;
  float _middlePhoneCameraSize = 5;
  float _longPhoneCameraSize = 5;

  float SizeForScreen() const;
  void ScreenResolutionSettings() const;

 protected:
  void OnCreate() override { ScreenResolutionSettings(); }
};

// Forgets the height at which an earlier run left the games.
class ClearMenuPosition : public Component {
 public:
  static void ResetMenuSavedPosition();

 protected:
  void OnStart() override { ResetMenuSavedPosition(); }
};

// Switches the button that leads to our other apps.
class EnableDisableMoreApps : public Component {
 public:
  Ref<Button> moreApps;

  void TurnOffOtherButtons() { moreApps->interactable = false; }
  void TurnOnOtherButtons() { moreApps->interactable = true; }

 protected:
  void OnStart() override { TurnOnOtherButtons(); }
};

// Makes a rectangle that covers its canvas scroll with the world: it is in place while the camera
// is at `height`.
class PinnedToHeight : public UiComponent {
 public:
  explicit PinnedToHeight(float height) : _height(height) {}

 protected:
  void OnStart() override { FollowCamera(); }
  void OnLateUpdate() override { FollowCamera(); }

 private:
  void FollowCamera();

  float _height;
};

}  // namespace Korrelo::Lumeta
