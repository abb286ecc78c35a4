#pragma once

#include "platform/base/geometry.h"

namespace Korrelo {

// Indexes a Vec2.
enum Axis { kAxisX, kAxisY };

// Points of a rectangle as fractions from its bottom left: for anchors, pivots and alignments.
namespace Anchor {

inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};

}  // namespace Anchor

struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  static constexpr Padding All(float each) { return {each, each, each, each}; }
  static constexpr Padding Sides(float x, float y) { return {x, x, y, y}; }

  constexpr float Along(Axis axis) const { return axis == kAxisX ? left + right : top + bottom; }
};

// Where a rectangle lies in its parent, in canvas units with y up. The two anchors are points of
// the parent; the rectangle stretches with the distance between them.
struct Placement {
  Vec2 anchorMin = Anchor::kCenter;
  Vec2 anchorMax = Anchor::kCenter;
  Vec2 pivot = Anchor::kCenter;
  // Of the pivot, from the like point of the box between the anchors.
  Vec2 position{0, 0};
  // Added to the size of that box: with both anchors in one point, the size itself.
  Vec2 sizeDelta{0, 0};

  bool operator==(const Placement&) const = default;
};

// The usual placements. A picture that is given no size takes its own.
namespace Place {

inline Placement Centered(Vec2 position = {0, 0}, Vec2 size = {0, 0}) {
  return {.position = position, .sizeDelta = size};
}

// For the children of a layout group, which finds their positions.
inline Placement Sized(float width, float height) { return Centered({0, 0}, {width, height}); }

// Its centre lies at `offset` from a point of the parent.
inline Placement At(Vec2 anchor, Vec2 offset = {0, 0}, Vec2 size = {0, 0}) {
  return {anchor, anchor, Anchor::kCenter, offset, size};
}

// Its own corner or edge lies at `offset` from the same one of the parent.
inline Placement Against(Vec2 anchor, Vec2 offset = {0, 0}, Vec2 size = {0, 0}) {
  return {anchor, anchor, anchor, offset, size};
}

// Covers the part of the parent between two of its points.
inline Placement Between(Vec2 anchorMin, Vec2 anchorMax, Padding margin = {}) {
  return {anchorMin,
          anchorMax,
          Anchor::kCenter,
          {(margin.left - margin.right) / 2, (margin.bottom - margin.top) / 2},
          {-margin.Along(kAxisX), -margin.Along(kAxisY)}};
}

inline Placement Stretch(Padding margin = {}) { return Between({0, 0}, {1, 1}, margin); }

// Bars along one whole side of the parent, `inset` away from it.
inline Placement TopBar(float height, float inset = 0) {
  return {Anchor::kTopLeft, Anchor::kTopRight, Anchor::kTop, {0, -inset}, {0, height}};
}
inline Placement BottomBar(float height, float inset = 0) {
  return {Anchor::kBottomLeft, Anchor::kBottomRight, Anchor::kBottom, {0, inset}, {0, height}};
}
inline Placement LeftBar(float width, float inset = 0) {
  return {Anchor::kBottomLeft, Anchor::kTopLeft, Anchor::kLeft, {inset, 0}, {width, 0}};
}
inline Placement RightBar(float width, float inset = 0) {
  return {Anchor::kBottomRight, Anchor::kTopRight, Anchor::kRight, {-inset, 0}, {width, 0}};
}

}  // namespace Place
}  // namespace Korrelo
