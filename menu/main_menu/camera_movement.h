#pragma once

#include <functional>

#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {

// Moves the camera just far enough to show a tapped icon. A move ends with this object.
class CameraMovement : public Owner {
 public:
  using Action = std::function<void()>;

  CameraMovement(Camera& camera, float minOffSet, float maxOffSet);

  // `onFocused` runs at once when the icon is in the middle band of the view already.
  void FocusOnGame(const SceneObject& icon, Action onFocused);
  static bool IsWithinCameraRange(float objectY, float minRange, float maxRange);
  void FocusToObject(const SceneObject& icon, float currentCameraY, float minRange, float maxRange,
                     Action onFocused);
  void MoveCamera(float targetY, Action onArrived);

 private:
  Ref<Camera> _camera;
  float _speed = 5;  // Units a second.
  float _minGamesCameraYOffset;
  float _maxGamesCameraYOffset;
};

}  // namespace Korrelo::Lumeta
