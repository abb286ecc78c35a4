#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/world.h"

// Searches over all loaded scenes and the kept objects, in the order in which things were made.
// A disabled component on an active object is found.
namespace Korrelo {

SceneObject* FindObject(std::string_view name, Search search = Search::ActiveOnly);
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag);

inline bool IsFoundBy(Search search, const SceneObject& object) {
  return search == Search::IncludeInactive || object.IsActiveInTree();
}

template <class T>
T* FindFirst(Search search = Search::ActiveOnly) {
  for (Component* component : World::Components()) {
    if (!IsFoundBy(search, component->Object())) continue;
    if (T* match = ComponentCast<T>(component)) return match;
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
  std::vector<Ref<T>> matches;
  for (Component* component : World::Components()) {
    if (!IsFoundBy(search, component->Object())) continue;
    if (T* match = ComponentCast<T>(component)) matches.emplace_back(match);
  }
  return matches;
}

}  // namespace Korrelo
