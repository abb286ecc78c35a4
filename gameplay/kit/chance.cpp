/*
 * Collects the positions of all the objects before it moves any, shuffles that list and deals it
 * back by index.
 */
#include "gameplay/kit/chance.h"

#include "app/shuffle/shuffle.h"

namespace Korrelo::Lumeta {

void ShufflePositions(const std::vector<Ref<SceneObject>>& objects) {
  std::vector<Vec2> positions;
  for (const auto& object : objects) positions.push_back(object->Position());
  ListExtension::Shuffle(positions);
  for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->SetPosition(positions[i]);
}

}  // namespace Korrelo::Lumeta
