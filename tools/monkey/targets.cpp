/*
 * Finds the pixels at which a touch would reach an object, by casting a ray at the object's centre
 * and accepting it only if the front hit lies within that object.
 */
#include "tools/monkey/targets.h"

#include "engine/input/raycaster.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "tools/drive/sighting.h"
#include "tools/players/fingers.h"

namespace Korrelo::Lumeta::Targets {
namespace {

std::optional<Vec2> Of(const SceneObject& object) {
  const Sighting sighting = Sight(object);
  const Vec2 pixel = sighting.box ? sighting.box->Center() : sighting.position;
  if (!IsOnScreen(pixel)) return std::nullopt;
  // Sighted pixels count y from the top, the raycaster from the bottom. Only the centre is tried.
  const std::vector<Hit> hits = Raycaster::CastAll(FlipScreenY(pixel));
  if (hits.empty() || !hits.front().object->IsWithin(object)) return std::nullopt;
  return pixel;
}

}  // namespace

std::optional<Vec2> Named(std::string_view name) {
  const SceneObject* object = FindObject(name);
  return object ? Of(*object) : std::nullopt;
}

std::vector<Vec2> Buttons() {
  std::vector<Vec2> pixels;
  for (const auto& button : FindAll<Pressable>()) {
    if (const auto pixel = Of(button->Object())) pixels.push_back(*pixel);
  }
  return pixels;
}

}  // namespace Korrelo::Lumeta::Targets
