/*
 * Checks whether an icon's height lies in a band around the camera's middle and, if not, moves the
 * camera by the distance from the icon to the nearer edge of that band. The caller's action runs
 * at once in the first case and when the move completes in the second. The camera's lowest and
 * highest place limit the move, so an icon near either end may stay outside the band.
 */
#include "menu/main_menu/camera_movement.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

// How far the band reaches beyond the middle half of the view.
constexpr float kBandMargin = 1.25f;

}  // namespace

CameraMovement::CameraMovement(Camera& camera, float minOffSet, float maxOffSet)
    : _camera(camera), _minGamesCameraYOffset(minOffSet), _maxGamesCameraYOffset(maxOffSet) {}

void CameraMovement::FocusOnGame(const SceneObject& icon, Action onFocused) {
  const Vec2 camera = _camera->Object().Position();
  // With an OrthographicSize of 6 the reach is 3 + 1.25 = 4.25, so a camera at 15 has a band from
  // 10.75 to 19.25.
  const float reach = _camera->OrthographicSize() / 2 + kBandMargin;
  const float minRange = camera.y - reach;
  const float maxRange = camera.y + reach;
  Log::Info("Camera Position: {}", ToString(camera));
  Log::Info("Max Camera Range: {}", maxRange);
  Log::Info("Min Camera Range: {}", minRange);

  const float iconY = icon.Position().y;
  if (IsWithinCameraRange(iconY, minRange, maxRange)) {
    if (onFocused) onFocused();
    Log::Info("{} is within range at Y: {}", icon.Name(), iconY);
  } else {
    Log::Info("{} is out of range at Y: {}", icon.Name(), iconY);
    FocusToObject(icon, camera.y, minRange, maxRange, std::move(onFocused));
  }
}

bool CameraMovement::IsWithinCameraRange(float objectY, float minRange, float maxRange) {
  return objectY > minRange && objectY < maxRange;
}

// Expects an icon outside the band: the distance is absolute, so one inside would move the camera
// too. For an icon at 20, a camera at 15 and a band up to 19.25, the distance is 0.75 and the
// target 15.75, if the upper limit allows it.
void CameraMovement::FocusToObject(const SceneObject& icon, float currentCameraY, float minRange,
                                   float maxRange, Action onFocused) {
  const float iconY = icon.Position().y;
  const bool isBelow = iconY < currentCameraY;
  const float distance = std::abs((isBelow ? minRange : maxRange) - iconY);
  const float target = isBelow ? std::max(currentCameraY - distance, _minGamesCameraYOffset)
                               : std::min(currentCameraY + distance, _maxGamesCameraYOffset);
  Log::Info("Object is {} the camera. Moving camera to Y: {} with distance: {}",
            isBelow ? "below" : "above", target, distance);
  MoveCamera(target, std::move(onFocused));
}

// The duration grows with the distance: at a _speed of 5, a move of 0.75 units takes 0.15 seconds.
void CameraMovement::MoveCamera(float targetY, Action onArrived) {
  const float duration = std::abs(_camera->Object().Position().y - targetY) / _speed;
  Run(Tween::MoveY(_camera->Object(), targetY, duration).OnComplete(std::move(onArrived)));
  Log::Info("Animating camera to Y: {} over {} seconds.", targetY, duration);
}

}  // namespace Korrelo::Lumeta
