/*
 * Steps through a list of objects and a list of spawn point sets, one entry per call. Both indexes
 * start at -1, so the first call, made by the component itself, picks entry 0.
 */
#include "games/game05/queued_activators.h"

#include "gameplay/kit/chance.h"

namespace Korrelo::Lumeta {

void QueuedObjectsActivator::OnCreate() {
  if (objectsToActivate.empty()) objectsToActivate = Object().ChildRefs();
  for (int i = 0; isRandom && i < std::ssize(objectsToActivate); ++i) {
    _availableIndexes.push_back(i);
  }
  ActivateNext();
}

void QueuedObjectsActivator::ActivateNext() {
  // With three objects in order, the calls give 0, 1 and 2; a fourth returns before anything is
  // put away.
  if (isRandom) {
    if (_availableIndexes.empty()) return;
    _activationIndex = TakeRandom(_availableIndexes);
  } else if (++_activationIndex >= std::ssize(objectsToActivate)) {
    return;
  }
  // This must come before the activation, as it can switch off the whole list.
  PutAwayShownObjects();
  objectsToActivate[_activationIndex]->SetActive(true);
}

void QueuedObjectsActivator::PutAwayShownObjects() {
  if (isSmoothFadeOut) {
    for (SpriteRenderer* renderer : Object().GetAllInChildren<SpriteRenderer>()) {
      Run(Tween::Fade(*renderer, 0, fadeOutTime));
    }
  } else {
    for (const auto& object : objectsToActivate) object->SetActive(false);
  }
}

void QueuedSpawnpointsClusterActivator::MoveToNextCluster() {
  if (++_clusterIndex < std::ssize(_spawnpointClusters)) {
    objectSpawner->Spawnpoints = _spawnpointClusters[_clusterIndex].spawnpoints;
  }
}

}  // namespace Korrelo::Lumeta
