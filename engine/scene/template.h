#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_object.h"

namespace Korrelo {

// A recipe for an object and all below it. `build` gets a fresh object that has the template's
// name.
struct Template {
  std::string name;
  std::function<void(SceneObject&)> build;

  explicit operator bool() const { return build != nullptr; }
};

// As a root of the active scene.
SceneObject& Instantiate(const Template& recipe);
SceneObject& Instantiate(const Template& recipe, Vec2 position);
// As the last child of `parent`.
SceneObject& Instantiate(const Template& recipe, SceneObject& parent);

// Holds back the creation of every component that `build` adds until it has wired them all.
void BuildWhole(const std::function<void()>& build);

}  // namespace Korrelo
