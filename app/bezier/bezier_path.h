#pragma once

#include <array>

#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

struct BezierCurve {
  // Past 1 the curve goes on beyond its end.
  Vec2 At(float t) const {
    const float u = 1 - t;
    return u * u * u * start + 3 * u * u * t * startHandle + 3 * u * t * t * endHandle +
           t * t * t * end;
  }

  Vec2 start;
  Vec2 startHandle;
  Vec2 endHandle;
  Vec2 end;
};

// A cubic curve through the local positions of four objects.
class BezierPath : public Component {
 public:
  BezierCurve Curve() const {
    return {Points[0]->LocalPosition(), Points[1]->LocalPosition(), Points[2]->LocalPosition(),
            Points[3]->LocalPosition()};
  }

  // The start, its handle, the end's handle, the end.
  std::array<Ref<SceneObject>, 4> Points;
};

}  // namespace Korrelo::Lumeta
