#pragma once

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_int2.hpp>

#include <string>

namespace Korrelo {

using Vec2 = glm::vec2;
using IVec2 = glm::ivec2;

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Length(Vec2 v);
float Distance(Vec2 a, Vec2 b);
inline float SquaredDistance(Vec2 a, Vec2 b) { return Dot(a - b, a - b); }
// The zero vector stays zero.
Vec2 Normalized(Vec2 v);
// Counter-clockwise, with y up.
Vec2 Rotated(Vec2 v, float degrees);
// Never overshoots.
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance);
// "(1.50, -2.00)", for log lines.
std::string ToString(Vec2 v);

// Not clamped: t outside 0..1 goes beyond the ends.
template <class T>
T Lerp(T from, T to, float t) {
  return from + (to - from) * t;
}

float ToRadians(float degrees);
float ToDegrees(float radians);
// The shorter way round from one angle to another, within -180..180 degrees.
float DeltaAngle(float from, float to);
// Equal but for rounding errors.
bool Approximately(float a, float b);

// An axis-aligned box. Its edges belong to it.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 center, Vec2 size) {
    return {center - size / 2.0f, center + size / 2.0f};
  }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool Overlaps(const Rect& other) const;
  Rect Union(const Rect& other) const;
  Rect Intersection(const Rect& other) const;
  Rect Grown(float margin) const { return {min - margin, max + margin}; }

  bool operator==(const Rect&) const = default;
};

// Maps the points of one space into another: p -> xAxis * p.x + yAxis * p.y + origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  // Scales, then rotates, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
  // The box around the mapped corners.
  Rect Apply(const Rect& rect) const;
  bool IsInvertible() const;
  // An axis that was scaled to nothing maps back to 0, so the result is always finite.
  Affine Inverse() const;

  // `inner` first, then this.
  Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }
};

}  // namespace Korrelo
