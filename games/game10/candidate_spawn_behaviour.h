#pragma once

#include "gameplay/runner/spawn_behaviours.h"

namespace Korrelo::Lumeta {

// Every candidate comes from the same place, looking as it did before any scene it has played.
class GAME10_SpawnBehaviour final : public SpawnBehaviour {
 public:
  Ref<SceneObject> initialSpawnpoint;

  void SpawnObject(Draggable& draggable, SceneObject& spawnpoint) override;
};

}  // namespace Korrelo::Lumeta
