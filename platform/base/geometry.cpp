/*
 * Implements the vector, angle, box and affine helpers. Turning a vector goes through
 * Affine::From, so both share one sense of rotation. Reciprocal underlies both Normalized and the
 * fallback of Inverse, and gives zero for a vanishing vector, which keeps divisions by zero out of
 * both.
 */
#include "platform/base/geometry.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Korrelo {
namespace {

constexpr float kTiny = 1e-20f;

float Determinant(const Affine& m) { return m.xAxis.x * m.yAxis.y - m.yAxis.x * m.xAxis.y; }

// What a point is dotted with to get its coordinate along the axis.
Vec2 Reciprocal(Vec2 axis) {
  // For the axis (2, 0) this gives (0.5, 0), so the point (6, 0) gets the coordinate 3.
  const float squared = Dot(axis, axis);
  return squared > kTiny ? axis / squared : Vec2{0, 0};
}

}  // namespace

float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }

float Distance(Vec2 a, Vec2 b) { return Length(a - b); }

// Dividing by the squared length and multiplying by the length leaves length 1: (3, 4) / 25 * 5 is
// (0.6, 0.8).
Vec2 Normalized(Vec2 v) { return Reciprocal(v) * Length(v); }

Vec2 Rotated(Vec2 v, float degrees) { return Affine::From({0, 0}, degrees, {1, 1}).Apply(v); }

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
  // Returning `to` itself makes the last step land exactly, without rounding.
  return Distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

std::string ToString(Vec2 v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }

float ToRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

float ToDegrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

// The remainder is taken to the nearest multiple of 360: from 350 to 10 is -340, which becomes 20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

bool Approximately(float a, float b) {
  // The tolerance grows with the larger value. Its tiny lower bound is what makes two zeros equal,
  // since the comparison below is strict.
  const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                   8 * std::numeric_limits<float>::denorm_min());
  return std::abs(a - b) < tolerance;
}

bool Rect::Overlaps(const Rect& other) const {
  return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
         other.min.y <= max.y;
}

Rect Rect::Union(const Rect& other) const {
  return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
          {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Rect Rect::Intersection(const Rect& other) const {
  // Boxes that do not meet give min above max, for example 2 and 1 for 0..1 and 2..3, which
  // IsEmpty reports as empty.
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  // Skipping the sine and cosine keeps unrotated axes exact.
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(ToRadians(degrees));
  const float sin = std::sin(ToRadians(degrees));
  return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Rect Affine::Apply(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // The absolute values add up each side's reach along an axis: a 4 by 2 box turned by 90 degrees
  // becomes 2 by 4.
  return Rect::Around(Apply(rect.Center()),
                      {std::abs(xAxis.x) * size.x + std::abs(yAxis.x) * size.y,
                       std::abs(xAxis.y) * size.x + std::abs(yAxis.y) * size.y});
}

bool Affine::IsInvertible() const { return std::abs(Determinant(*this)) > kTiny; }

Affine Affine::Inverse() const {
  // These rows serve when the determinant is too small to divide by. With the axes (2, 0) and (0,
  // 0), x is still halved and y maps to 0.
  Vec2 xRow = Reciprocal(xAxis);
  Vec2 yRow = Reciprocal(yAxis);
  if (IsInvertible()) {
    xRow = Vec2{yAxis.y, -yAxis.x} / Determinant(*this);
    yRow = Vec2{-xAxis.y, xAxis.x} / Determinant(*this);
  }
  // The rows are transposed into axes, and the new origin is chosen so that the old one maps to
  // zero.
  return {{xRow.x, yRow.x}, {xRow.y, yRow.y}, {-Dot(xRow, origin), -Dot(yRow, origin)}};
}

}  // namespace Korrelo
