/*
 * Maps, bounds and measures polygons and circles. The distance to a polygon takes one walk around
 * its edges, which counts crossings to tell inside from outside and keeps the nearest edge.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <limits>

namespace Korrelo {
namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();

float DistanceToEdge(Vec2 point, Vec2 a, Vec2 b) {
  const float squaredLength = SquaredDistance(a, b);
  // Two equal corners would divide by zero below.
  if (squaredLength == 0) return Distance(point, a);
  // The clamp keeps the nearest point on the edge: from (0, 0) to (4, 0), the point (6, 0) gives
  // 1.5, clamped to 1, and a distance of 2.
  return Distance(point, Lerp(a, b, std::clamp(Dot(point - a, b - a) / squaredLength, 0.0f, 1.0f)));
}

// Whether a ray from the point to the right crosses the edge.
bool Crosses(Vec2 point, Vec2 a, Vec2 b) {
  // A corner level with the point counts as below it, so an outline passing through is crossed
  // once. Level edges drop out here, before the division.
  if ((a.y > point.y) == (b.y > point.y)) return false;
  return point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y));
}

}  // namespace

Shape Shape::Of(const Rect& box) {
  return {.points = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}};
}

Shape Shape::Mapped(const Affine& map) const {
  Shape mapped = *this;
  for (Vec2& point : mapped.points) point = map.Apply(point);
  mapped.radius *= std::max(Length(map.xAxis), Length(map.yAxis));
  return mapped;
}

Rect Shape::Bounds() const {
  if (points.empty()) return {};
  Rect bounds{points[0], points[0]};
  for (const Vec2& point : points) {
    bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
    bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
  }
  return bounds.Grown(radius);
}

float Shape::DistanceTo(Vec2 point) const {
  if (Bounds().IsEmpty()) return kFar;
  if (IsCircle()) return std::max(0.0f, Distance(point, points[0]) - radius);

  bool inside = false;
  float nearest = kFar;
  Vec2 previous = points.back();
  for (const Vec2& corner : points) {
    if (Crosses(point, previous, corner)) inside = !inside;
    nearest = std::min(nearest, DistanceToEdge(point, previous, corner));
    previous = corner;
  }
  return inside ? 0 : nearest;
}

}  // namespace Korrelo
