/*
 * Keeps the id of the finger in charge and looks it up among the current touches when asked.
 * ProcessTouches scans for fingers that have just landed and hands over through TouchCancel. The
 * derived class consults its colliders before it runs that scan.
 */
#include "app/input/recent_touch_only_input.h"

#include <algorithm>
#include <utility>

#include "engine/input/event_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace Korrelo::RecentTouchOnlyInput {

void RecentTouchOnlyInput::OnCreate() {
  InputSource::OnCreate();
  _eventSystem = Object().Get<EventSystem>();
}

std::optional<Touch> RecentTouchOnlyInput::GetTouchByFingerId(int fingerId) const {
  for (const Touch& touch : Touches()) {
    if (touch.fingerId == fingerId) return touch;
  }
  return std::nullopt;
}

std::optional<Touch> RecentTouchOnlyInput::MostRecentTouch() const {
  // Empty once the followed finger has left the touches: no other finger still down takes its
  // place.
  return GetTouchByFingerId(_mostRecentTouchFingerId);
}

void RecentTouchOnlyInput::ProcessTouches() {
  for (const Touch& touch : Touches()) {
    if (touch.phase != Touch::Phase::Began) continue;
    // Without the flag the first new finger in the list wins and the rest of the frame's are
    // ignored. With it, each one that hits something takes over in turn, so the last stands.
    if (!_cancelTouchIfNextInteractable) {
      TouchCancel(touch);
      return;
    }
    if (IsTouchOnRaycast(touch)) TouchCancel(touch);
  }
}

void RecentTouchOnlyInput::TouchCancel(const Touch& touch) {
  // Must come before the new id is stored, or the old finger could no longer be looked up.
  if (const auto previous = MostRecentTouch()) OnTouchCancel.Raise(*previous);
  _mostRecentTouchFingerId = touch.fingerId;
}

bool RecentTouchOnlyInput::IsTouchOnRaycast(const Touch& touch) const {
  return !_eventSystem->RaycastAll(touch.position).empty();
}

}  // namespace Korrelo::RecentTouchOnlyInput

namespace KRUtils::RecentTouchWithExtension {

using namespace Korrelo;

void RecentTouchWithExceptions::UpdateExceptionList(Colliders colliders) {
  _exceptionColliders = std::move(colliders);
}

bool RecentTouchWithExceptions::IsTouchOnException(const Touch& touch) const {
  // Touches are in screen space and the colliders are tested in world space.
  const Vec2 point = Camera::MainView().Inverse().Apply(touch.position);
  return std::ranges::any_of(_exceptionColliders, [=](const Ref<Collider>& collider) {
    return collider && collider->IsActiveAndEnabled() && collider->Contains(point);
  });
}

void RecentTouchWithExceptions::ProcessTouches() {
  for (const Touch& touch : Touches()) {
    if (touch.phase == Touch::Phase::Began && !IsTouchOnException(touch)) {
      RecentTouchOnlyInput::ProcessTouches();
    }
  }
}

}  // namespace KRUtils::RecentTouchWithExtension
