#pragma once

#include <vector>

#include "gameplay/runner/spawn_behaviours.h"

namespace Korrelo::Lumeta {

// Toys fade in one by one, each a note higher; when there are five, they all go to their spawn
// points together.
class GAME8_SpawnBehaviour final : public SpawnBehaviour {
 public:
  // Where the toys fade in; each is used once. Past the last, a toy appears on its spawn point.
  std::vector<Ref<SceneObject>> orderedInitialSpawnpoints;

  void SpawnObject(Draggable& draggable, SceneObject& spawnpoint) override;

 private:
  void JoinGroup(Ref<Draggable> toy, Ref<SceneObject> spawnpoint);

  std::vector<Ref<Draggable>> _objectsToMove;
  std::vector<Ref<SceneObject>> _spawnpoints;
  int _sfxIteration = 0;
};

}  // namespace Korrelo::Lumeta
