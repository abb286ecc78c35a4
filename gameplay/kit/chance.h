#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace Korrelo::Lumeta {

// Any one entry, which leaves the list. Throws when the list is empty.
template <class T>
T TakeRandom(std::vector<T>& list) {
  const std::size_t index = Random::Index(list.size());
  T taken = std::move(list.at(index));
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  return taken;
}

// The objects change places with each other.
void ShufflePositions(const std::vector<Ref<SceneObject>>& objects);

}  // namespace Korrelo::Lumeta
