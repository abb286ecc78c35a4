/*
 * Makes objects from templates: an empty object is added to the tree first, then the recipe fills
 * it inside a build, which holds back its components' creation.
 */
#include "engine/scene/template.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace Korrelo {
namespace {

SceneObject& Fill(const Template& recipe, SceneObject& object) {
  BuildWhole([&] { recipe.build(object); });
  return object;
}

}  // namespace

SceneObject& Instantiate(const Template& recipe) {
  return Fill(recipe, Scenes::Active().AddObject(recipe.name));
}

SceneObject& Instantiate(const Template& recipe, Vec2 position) {
  SceneObject& object = Scenes::Active().AddObject(recipe.name);
  // The outer build stays open until the position is set, so OnCreate finds the object in place.
  BuildWhole([&] { Fill(recipe, object).SetPosition(position); });
  return object;
}

SceneObject& Instantiate(const Template& recipe, SceneObject& parent) {
  return Fill(recipe, parent.AddChild(recipe.name));
}

void BuildWhole(const std::function<void()>& build) {
  struct Build {
    Build() { World::BeginBuild(); }
    // A destructor closes the build even if the function throws.
    ~Build() { World::EndBuild(); }
  } const open;
  build();
}

}  // namespace Korrelo
