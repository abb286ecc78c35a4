/*
 * Scrolls by setting the content's anchored position, with Travel giving the range for each axis.
 * Drag events place the content under the finger, and OnLateUpdate meanwhile derives a velocity
 * from how far it moved. Once _finger is empty, OnLateUpdate calls Coast instead, which glides on
 * with that velocity and springs back from beyond the ends. StopMovement clears only the velocity,
 * so a spring-back still runs afterwards.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace Korrelo {
namespace {

// Rates are per second.
constexpr float kSpringRate = 14;
// Applied as exp(-rate * seconds), so two short frames decay as much as one long one.
constexpr float kBrakeRate = 30;
constexpr float kSpeedSmoothingRate = 20;
// Decay alone never reaches zero, so slower speeds are cut off.
constexpr float kSlowestSpeed = 5;
constexpr float kCloseEnough = 0.1f;

// How far content follows a finger that is `pull` past the end: ever less, and never a whole view.
float Stretched(float pull, float viewLength) {
  // In a view of 1000, a pull of 100 moves the content by about 52 and one of 1000 by about 355.
  constexpr float kGive = 0.55f;
  return kGive * pull / (1 + kGive * std::abs(pull) / std::max(viewLength, 1.0f));
}

float Within(const Rect& travel, Axis axis, float position) {
  return std::clamp(position, travel.min[axis], travel.max[axis]);
}

}  // namespace

Rect ScrollView::Travel() const {
  const SceneObject& object = content->Object();
  const Rect view = (object.Parent()->WorldToLocal() * Viewport().Object().LocalToWorld())
                        .Apply(Viewport().LocalRect());
  // Scrolling changes both terms alike, so this point stays put, and the box below is the content
  // as it would lie at anchored position zero.
  const Vec2 anchor = object.LocalPosition() - content->AnchoredPosition();
  const Rect box = Affine::From(anchor, 0, object.Scale()).Apply(content->LocalRect());

  // A view from 0 to 300 and content from 0 to 1000 give -700, where the far edges meet, to 0,
  // where the near ones do.
  Rect travel{view.max - box.max, view.min - box.min};
  for (const Axis axis : {kAxisX, kAxisY}) {
    // Content smaller than the view gets the two ends swapped. They collapse into one position
    // picked by the pivot: 0.5 centres it.
    if (travel.min[axis] <= travel.max[axis]) continue;
    travel.min[axis] = travel.max[axis] =
        Lerp(travel.max[axis], travel.min[axis], content->Pivot()[axis]);
  }
  return travel;
}

Vec2 ScrollView::NormalizedPosition() const {
  if (!content) return {0, 0};
  const Rect travel = Travel();
  Vec2 position = content->Pivot();
  for (const Axis axis : {kAxisX, kAxisY}) {
    const float range = travel.Size()[axis];
    // Without a range there is nothing to divide by, and the pivot stands as the answer.
    if (range > kCloseEnough) {
      position[axis] = (travel.max[axis] - content->AnchoredPosition()[axis]) / range;
    }
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  if (!content) return;
  const Rect travel = Travel();
  // Not clamped: a position outside 0 to 1 puts the content past its end.
  content->SetAnchoredPosition(travel.max - position * travel.Size());
  StopMovement();
}

Vec2 ScrollView::ToContentSpace(Vec2 screenPoint) const {
  const Affine toScreen =
      Canvas::Over(Object())->View() * content->Object().Parent()->LocalToWorld();
  // This is the space of the content's parent, so the result does not shift as the content itself
  // moves.
  return toScreen.Inverse().Apply(screenPoint);
}

void ScrollView::OnPotentialDrag(const PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!content) return;
  _finger = event.pointerId;
  _lastPosition = content->AnchoredPosition();
  // The grip is taken where the pointer was before this event, so the move that began the drag
  // still counts.
  _grip = _lastPosition - ToContentSpace(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!content || _finger != event.pointerId) return;
  const Rect travel = Travel();
  const Vec2 wanted = _grip + ToContentSpace(event.position);
  Vec2 position = content->AnchoredPosition();
  for (const Axis axis : {kAxisX, kAxisY}) {
    if (!Scrolls(axis)) continue;
    // Clamped first; only the part of the pull beyond the end is then softened.
    position[axis] = Within(travel, axis, wanted[axis]);
    if (elastic)
      position[axis] += Stretched(wanted[axis] - position[axis], Viewport().Size()[axis]);
  }
  content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (_finger != event.pointerId) return;
  _finger.reset();
  if (event.cancelled || glide <= 0) StopMovement();
}

void ScrollView::OnScroll(const PointerEvent& event) {
  if (!content || _finger) return;
  Vec2 notches = event.scroll;
  // Most wheels turn one way only.
  if (!vertical && notches.x == 0) notches.x = -notches.y;
  const Rect travel = Travel();
  Vec2 position = content->AnchoredPosition();
  for (const Axis axis : {kAxisX, kAxisY}) {
    if (!Scrolls(axis)) continue;
    position[axis] = Within(travel, axis, position[axis] - notches[axis] * wheelStep);
  }
  content->SetAnchoredPosition(position);
  StopMovement();
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time::RealDelta();
  if (!content || seconds <= 0) return;
  if (_finger) {
    const Vec2 position = content->AnchoredPosition();
    // A finger held still feeds in zeros, so the velocity dies away and a late release does not
    // fling.
    const Vec2 speed = (position - std::exchange(_lastPosition, position)) / seconds;
    _velocity = Lerp(speed, _velocity, std::exp(-kSpeedSmoothingRate * seconds));
  } else if (content->Object().Parent()->LocalToWorld().IsInvertible()) {
    // Travel needs the inverse of the parent's transform, which a parent scaled to nothing lacks.
    Coast(seconds);
  }
}

void ScrollView::Coast(float seconds) {
  const Rect travel = Travel();
  Vec2 position = content->AnchoredPosition();
  for (const Axis axis : {kAxisX, kAxisY}) {
    float& speed = _velocity[axis];
    if (!Scrolls(axis) || std::abs(speed) < kSlowestSpeed) speed = 0;
    if (!Scrolls(axis)) continue;

    const float moved = position[axis] + speed * seconds;
    position[axis] = Within(travel, axis, moved);
    const float beyond = moved - position[axis];
    // An exact test works because clamping returns a position inside the range unchanged.
    if (beyond == 0) {
      speed *= std::pow(glide, seconds);
    } else if (elastic && std::abs(beyond) > kCloseEnough) {
      speed *= std::exp(-kBrakeRate * seconds);
      // Of 50 units beyond the end, about 12 are left after 0.1 seconds.
      position[axis] += beyond * std::exp(-kSpringRate * seconds);
    } else {
      speed = 0;
    }
  }
  if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
}

void ScrollView::OnDisable() {
  _finger.reset();
  StopMovement();
}

}  // namespace Korrelo
