/*
 * Describes scene objects as an outside viewer sees them. SightAll picks the objects, and Sight
 * merges the visuals of each into one box and one look. An object that draws nothing itself is
 * given the bounds of its enabled colliders instead.
 */
#include "tools/drive/sighting.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/world.h"

namespace Korrelo {
namespace {

bool IsOnOverlay(const SceneObject& object) {
  const Drawable* drawable = object.GetInParents<Drawable>();
  return drawable && drawable->IsOverlay();
}

void AddToBox(Sighting& sighting, const Rect& box) {
  // Flipping swaps top and bottom, so the corners are taken crosswise to keep min below max: on a
  // screen 100 high, y from 10 to 30 becomes 70 to 90.
  const Rect flipped{FlipScreenY({box.min.x, box.max.y}), FlipScreenY({box.max.x, box.min.y})};
  sighting.box = sighting.box ? sighting.box->Union(flipped) : flipped;
}

void AddLooks(Sighting& sighting, const Appearance& appearance) {
  // With several visuals, the strongest alpha, the last order and the first sprite and text that
  // are not empty win.
  sighting.alpha = std::max(sighting.alpha, appearance.alpha);
  sighting.order = appearance.order;
  if (sighting.sprite.empty()) sighting.sprite = appearance.sprite;
  if (sighting.text.empty()) sighting.text = appearance.text;
}

bool Matches(const SceneObject& object, std::string_view text) {
  return object.Name().find(text) != std::string::npos ||
         std::ranges::any_of(object.Components(), [text](const auto& component) {
           return component->ClassName().find(text) != std::string::npos;
         });
}

}  // namespace

Vec2 FlipScreenY(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

Sighting Sight(const SceneObject& object) {
  const Affine view = IsOnOverlay(object) ? Affine() : Camera::MainView();
  Sighting sighting{.name = object.Name(), .position = FlipScreenY(view.Apply(object.Position()))};
  for (const auto& component : object.Components()) {
    sighting.components.push_back(component->ClassName());
    if (const auto* visual = dynamic_cast<const Visual*>(component.get())) {
      const Appearance appearance = visual->Describe();
      AddToBox(sighting, appearance.box);
      AddLooks(sighting, appearance);
    }
  }
  if (sighting.box) return sighting;

  for (const auto& component : object.Components()) {
    const auto* collider = dynamic_cast<const Collider*>(component.get());
    // Collider bounds go through the view, while a visual's box is used as Describe gives it.
    if (collider && collider->IsEnabled()) AddToBox(sighting, view.Apply(collider->Bounds()));
  }
  // A thing to touch often keeps its picture on a child.
  const Visual* picture = sighting.box ? object.GetInChildren<Visual>() : nullptr;
  if (picture) AddLooks(sighting, picture->Describe());
  return sighting;
}

std::vector<Sighting> SightAll(std::string_view text) {
  std::vector<Sighting> sightings;
  for (const SceneObject* object : World::Objects()) {
    // An empty text is found in any name, so it lists all active objects.
    if (object->IsActiveInTree() && Matches(*object, text)) sightings.push_back(Sight(*object));
  }
  return sightings;
}

}  // namespace Korrelo
