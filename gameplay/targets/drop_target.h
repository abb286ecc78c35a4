#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "platform/base/geometry.h"

namespace Korrelo::Lumeta {

// A place that takes items is what the child sees of it: a box with its lid, a basket with its
// rim, an outline, a friend. An item let go while its picture touches that body is on the place.
// Without this component, a place's body is what it and the objects below it draw.
class DropTarget : public Component {
 public:
  // Other objects draw the place, such as the friends who sit on a blanket. What is inactive
  // draws nothing.
  std::vector<Ref<SceneObject>> bodies;
  // Where a larger picture draws the place, or a part of it, around the position of the first body
  // or else of the place: a tower of a castle.
  std::optional<Rect> area;
  // Added all round the body, in units, where what is drawn is smaller than what a child aims at.
  float margin = 0;
};

// Let go nearer than this to where it was picked up, an item was touched rather than dropped, and
// only its own place may answer.
inline constexpr float kCarriedDistance = 1;

// The box around the visible pictures of the object and of all below it, in the world; none when
// it shows nothing.
std::optional<Rect> DrawnBody(const SceneObject& object);

// A place's body, as its DropTarget says or else as it is drawn.
std::optional<Rect> TargetBody(const SceneObject& place);

// How a release stands to one place. A lesser one is nearer.
struct Nearness {
  // From the item's centre to the place's body: 0 over it.
  float toBody = 0;
  // Between the two centres, for places that the item is over alike.
  float toCentre = 0;

  auto operator<=>(const Nearness&) const = default;
};

// For an item whose picture covers `item`, when it touches the place's body. A place that shows
// nothing is touched within `reach` of its position, from the item's centre.
std::optional<Nearness> Touching(const Rect& item, const SceneObject& place, float reach);

}  // namespace Korrelo::Lumeta
