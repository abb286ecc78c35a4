#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/core/ref.h"
#include "platform/base/geometry.h"

namespace Korrelo {

class Component;
class SceneObject;

// A point of the screen, from its top left.
struct Pixel {
  float x = 0;
  float y = 0;
};

// The first active object of that name, or else the first inactive one. "Shelf/roof" is a "roof"
// anywhere below a "Shelf". When there is none, the test ends as failed.
SceneObject& ObjectNamed(std::string_view name);
// As ObjectNamed, but active ones only, and null when there is none.
SceneObject* ActiveObjectNamed(std::string_view name);

// Where a finger goes: an object (by name too), a point of the world, or a Pixel. An object is
// touched at its position, or in the middle of its picture when its position lies at the rim.
class Spot {
 public:
  Spot(const char* name) : Spot(ObjectNamed(name)) {}
  Spot(const std::string& name) : Spot(ObjectNamed(name)) {}
  Spot(SceneObject& object);
  Spot(Component& component);
  template <class T>
  Spot(const Ref<T>& target) : Spot(*target) {}
  Spot(Vec2 worldPoint) : _where(worldPoint) {}
  Spot(Pixel pixel) : _where(pixel) {}

  // Pixels from the top left, as things are now.
  Vec2 OnScreen() const;

 private:
  std::variant<Ref<SceneObject>, Vec2, Pixel> _where;
};

}  // namespace Korrelo
