#pragma once

#include <functional>
#include <vector>

#include "app/bezier/bezier_path.h"

namespace Korrelo::Lumeta {

// Runs an object along its paths, one after the other and again and again, with its top facing the
// way it goes. When disabled it finishes the round.
class MovableObject : public Component {
 public:
  std::vector<Ref<BezierPath>> _bezierPaths;
  Ref<SceneObject> _object;
  // Each fixed step covers `_speed * _speedCurve(the step's seconds)` of a path.
  float _speed = 0.01f;
  std::function<float(float)> _speedCurve = [](float) { return 1.0f; };
  float _pauseBetweenPaths = 0;
  // Degrees, added to the way it faces.
  float _zRotation = 0;

 protected:
  void OnEnable() override;

 private:
  Routine FollowRoute();
  void StepTo(Vec2 point) const;
};

}  // namespace Korrelo::Lumeta
