/*
 * Moves `_object` along each path's curve with one coroutine, started anew at every enabling.
 * Disabling is noticed only between rounds.
 */
#include "app/bezier/movable_object.h"

#include <cmath>

#include "engine/core/time.h"

namespace Korrelo::Lumeta {

void MovableObject::OnEnable() {
  // The round of an earlier enabling may still be under way.
  StopRoutines();
  Run(FollowRoute());
}

Routine MovableObject::FollowRoute() {
  while (IsActiveAndEnabled() && !_bezierPaths.empty()) {
    // An empty list ends the routine at once, and it stays ended until the next enabling.
    for (std::size_t index = 0; index < _bezierPaths.size(); ++index) {
      const BezierCurve curve = _bezierPaths[index]->Curve();
      for (float t = 0, seconds = Time::Delta(); t < 1; seconds = Time::kFixedDelta) {
        // At the default speed of 0.01 a path takes about 100 steps.
        t += _speed * _speedCurve(seconds);
        StepTo(curve.At(t));
        co_await FixedStep();
      }
      co_await Seconds(_pauseBetweenPaths);
    }
  }
}

void MovableObject::StepTo(Vec2 point) const {
  const Vec2 way = point - _object->LocalPosition();
  const bool standsStill = Approximately(way.x, 0) && Approximately(way.y, 0);
  // Up is 0, right is -90 and left is 90 degrees.
  const float facing = standsStill ? 0 : ToDegrees(std::atan2(-way.x, way.y));
  _object->SetRotation(facing + _zRotation);
  _object->SetLocalPosition(point);
  _object->SetLocalDepth(0);
}

}  // namespace Korrelo::Lumeta
