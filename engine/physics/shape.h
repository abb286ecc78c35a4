#pragma once

#include <vector>

#include "platform/base/geometry.h"

namespace Korrelo {

// A polygon, or a circle: one point and a radius. Without points it covers nothing.
struct Shape {
  std::vector<Vec2> points;
  float radius = 0;

  static Shape Of(const Rect& box);

  bool IsCircle() const { return points.size() == 1; }
  // A circle stays a circle, scaled by the longer axis.
  Shape Mapped(const Affine& map) const;
  Rect Bounds() const;
  // 0 inside and on the edge; infinite for a shape without area.
  float DistanceTo(Vec2 point) const;

  bool operator==(const Shape&) const = default;
};

}  // namespace Korrelo
