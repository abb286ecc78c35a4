/*
 * Shows a candidate at the shared entrance, sends it to its spawn point, and puts back the default
 * colour after any fade.
 */
#include "games/game10/candidate_spawn_behaviour.h"

namespace Korrelo::Lumeta {

void GAME10_SpawnBehaviour::SpawnObject(Draggable& draggable, SceneObject& spawnpoint) {
  ShowAt(draggable, *initialSpawnpoint);
  draggable.ChangeAndMoveToTargetPoint(spawnpoint);
  // DraggablePoolRestorer finds the candidates on offer as children of the spawn points.
  draggable.Object().SetParent(spawnpoint);
  draggable.Renderer().SetColor(Color());
  draggable.Renderer().SetSortingLayer("Draggable");
}

}  // namespace Korrelo::Lumeta
