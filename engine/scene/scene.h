#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace Korrelo {

// A tree of objects that is loaded and unloaded as one. See Scenes.
class Scene final : public Owner {
 public:
  explicit Scene(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  const ObjectList& Roots() const { return _roots; }

  SceneObject& AddObject(std::string name, Vec2 position = {0, 0}) {
    return *_roots.emplace_back(new SceneObject(*this, nullptr, std::move(name), position));
  }

 private:
  friend class SceneObject;
  friend class World;

  std::string _name;
  ObjectList _roots;
  bool _isDoomed = false;
};

}  // namespace Korrelo
