#pragma once

#include <vector>

#include "gameplay/runner/draggable.h"

namespace Korrelo::Lumeta {

// How an item makes its entry. It must end up as a child of its spawn point: that is how the
// spawner counts what is still on offer.
class SpawnBehaviour : public Component {
 public:
  // An item with `adaptScale` waits no wider than this, in units.
  float maxXBoundsScale = 3;

  virtual void SpawnObject(Draggable& draggable, SceneObject& spawnpoint) = 0;
  // The scale at which the item waits. One below 1 also becomes its `InitialScale`.
  Vec2 GetScale(Draggable& draggable) const;

 protected:
  // Makes it a child of the point, right on it, and activates it.
  static void ShowAt(Draggable& draggable, SceneObject& point);
};

class ScalePopSpawnBehaviour final : public SpawnBehaviour {
 public:
  bool muteAppearSFX = false;

  void SpawnObject(Draggable& draggable, SceneObject& spawnpoint) override;
};

class MoveFromSidesSpawnBehaviour final : public SpawnBehaviour {
 public:
  // Each item comes from one of these.
  std::vector<Ref<SceneObject>> initialSpawnpoints;
  bool muteAppearSFX = false;

  void SpawnObject(Draggable& draggable, SceneObject& spawnpoint) override;
};

}  // namespace Korrelo::Lumeta
