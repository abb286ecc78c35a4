/*
 * Finds objects by walking the world's list: a name search stops at the first match and gives null
 * for none, while a tag search gathers every active match.
 */
#include "engine/scene/find.h"

namespace Korrelo {

SceneObject* FindObject(std::string_view name, Search search) {
  for (SceneObject* object : World::Objects()) {
    if (IsFoundBy(search, *object) && object->Name() == name) return object;
  }
  return nullptr;
}

std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag) {
  std::vector<Ref<SceneObject>> matches;
  for (SceneObject* object : World::Objects()) {
    if (object->IsActiveInTree() && object->Tag() == tag) matches.emplace_back(object);
  }
  return matches;
}

}  // namespace Korrelo
