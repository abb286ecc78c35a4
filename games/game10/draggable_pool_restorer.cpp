#include "games/game10/draggable_pool_restorer.h"

#include "games/game10/particles_spawner.h"

namespace Korrelo::Lumeta {

void DraggablePoolRestorer::Restore() {
  for (Draggable* draggable : Object().GetAllInChildren<Draggable>()) {
    Restore(*draggable);
    const Vec2 place = draggable->Object().Position();
    ParticlesSpawner::Spawn(place.x, place.y, draggable->SpriteName());
  }
}

void DraggablePoolRestorer::Restore(Draggable& draggable) {
  SceneObject& item = draggable.Object();
  // It may be in the middle of a pop, a wiggle or its way home, which would go on in the pool.
  KillTweens(item);
  item.SetParent(*poolParent);
  item.SetRotation(0);
  item.SetScale(draggable.InitialScale);
  item.SetActive(false);
}

}  // namespace Korrelo::Lumeta
