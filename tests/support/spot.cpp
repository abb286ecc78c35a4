/*
 * Turns what a test names into a point on the screen. Names are looked up among the world's
 * objects, active ones first, and a Spot keeps a reference, so OnScreen follows an object that has
 * moved since.
 */
#include "tests/support/spot.h"

#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "tools/drive/sighting.h"

namespace Korrelo {
namespace {

// For "Shelf/roof" the object must be a "roof" and some ancestor must match "Shelf", however many
// levels lie between. A name that itself contains a slash matches as a whole first.
bool HasPath(const SceneObject& object, std::string_view path) {
  if (object.Name() == path) return true;
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos || object.Name() != path.substr(slash + 1)) return false;
  for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
    if (HasPath(*above, path.substr(0, slash))) return true;
  }
  return false;
}

Vec2 TouchPoint(const SceneObject& object) {
  const Sighting seen = Sight(object);
  if (!seen.box) return seen.position;
  // The middle 80% counts as inside: in a box from 0 to 100, a position at 95 lies beyond 90, so
  // the touch goes to the centre, 50.
  const Rect core = Rect::Around(seen.box->Center(), seen.box->Size() * 0.8f);
  return core.Contains(seen.position) ? seen.position : core.Center();
}

}  // namespace

SceneObject* ActiveObjectNamed(std::string_view name) {
  for (SceneObject* object : World::Objects()) {
    if (object->IsActiveInTree() && HasPath(*object, name)) return object;
  }
  return nullptr;
}

SceneObject& ObjectNamed(std::string_view name) {
  if (SceneObject* active = ActiveObjectNamed(name)) return *active;
  for (SceneObject* object : World::Objects()) {
    if (HasPath(*object, name)) return *object;
  }
  throw std::runtime_error("There is no object named " + std::string(name));
}

Spot::Spot(SceneObject& object) : _where(Ref(object)) {}

Spot::Spot(Component& component) : Spot(component.Object()) {}

Vec2 Spot::OnScreen() const {
  if (const auto* pixel = std::get_if<Pixel>(&_where)) return {pixel->x, pixel->y};
  if (const auto* point = std::get_if<Vec2>(&_where)) {
    return FlipScreenY(Camera::MainView().Apply(*point));
  }
  return TouchPoint(*std::get<Ref<SceneObject>>(_where));
}

}  // namespace Korrelo
