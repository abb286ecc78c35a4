/*
 * Works out how near a released item is to a place. TargetBody joins the boxes of the pictures
 * that make up the place, found by walking down the object tree, and Touching measures the item
 * against the result. A box that is an empty optional stands for nothing shown.
 */
#include "gameplay/targets/drop_target.h"

#include <algorithm>

#include "engine/render/drawable.h"
#include "engine/scene/scene_object.h"

namespace Korrelo::Lumeta {
namespace {

void AddShown(const SceneObject& object, std::optional<Rect>& body) {
  for (const auto& component : object.Components()) {
    const auto* drawable = dynamic_cast<const Drawable*>(component.get());
    // Overlays lie in the screen's space, and a hidden picture is not there to be aimed at.
    if (!drawable || drawable->IsOverlay() || drawable->Describe().alpha <= 0) continue;
    const Rect bounds = drawable->Bounds();
    body = body ? body->Union(bounds) : bounds;
  }
}

// Clamping gives the rectangle's nearest point, or the point itself when it is inside. For (5, 1)
// and a box from (0, 0) to (2, 2) that is (2, 1), at distance 3.
float DistanceToRect(Vec2 point, const Rect& rect) {
  const Vec2 nearest{std::clamp(point.x, rect.min.x, rect.max.x),
                     std::clamp(point.y, rect.min.y, rect.max.y)};
  return Distance(point, nearest);
}

void AddShownBelow(const SceneObject& object, std::optional<Rect>& body) {
  // An inactive object ends the walk here, its children included.
  if (!object.IsActiveInTree()) return;
  AddShown(object, body);
  for (const auto& child : object.Children()) AddShownBelow(*child, body);
}

}  // namespace

std::optional<Rect> DrawnBody(const SceneObject& object) {
  std::optional<Rect> body;
  AddShownBelow(object, body);
  return body;
}

std::optional<Rect> TargetBody(const SceneObject& place) {
  const auto* target = place.Get<DropTarget>();
  if (!target) return DrawnBody(place);
  std::optional<Rect> body;
  for (const auto& drawer : target->bodies) {
    if (!drawer) continue;
    const std::optional<Rect> drawn = DrawnBody(*drawer);
    if (drawn) body = body ? body->Union(*drawn) : drawn;
  }
  // The list is tested, not the result: when the listed bodies are all hidden, the place's own
  // pictures do not stand in for them.
  if (target->bodies.empty()) body = DrawnBody(place);
  if (target->area) {
    const SceneObject& anchor =
        !target->bodies.empty() && target->bodies[0] ? *target->bodies[0] : place;
    const Rect area{anchor.Position() + target->area->min, anchor.Position() + target->area->max};
    body = body ? body->Union(area) : area;
  }
  if (body) body = body->Grown(target->margin);
  return body;
}

std::optional<Nearness> Touching(const Rect& item, const SceneObject& place, float reach) {
  const Vec2 centre = item.Center();
  const std::optional<Rect> body = TargetBody(place);
  if (!body) {
    const float distance = Distance(centre, place.Position());
    if (distance > reach) return std::nullopt;
    // Without a box both measures are the same distance, so such places still compare with others.
    return Nearness{distance, distance};
  }
  if (!item.Overlaps(*body)) return std::nullopt;
  return Nearness{DistanceToRect(centre, *body), Distance(centre, body->Center())};
}

}  // namespace Korrelo::Lumeta
