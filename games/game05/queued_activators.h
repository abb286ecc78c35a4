#pragma once

#include <vector>

#include "gameplay/runner/object_spawner.h"

// What moves on by one entry each time a picture is whole.
namespace Korrelo::Lumeta {

// Shows one object after another, the first as soon as it is created. The last one stays.
class QueuedObjectsActivator : public Component {
 public:
  // Those shown so far fade away, and stay active.
  bool isSmoothFadeOut = false;
  bool isRandom = false;
  // Its children when empty.
  std::vector<Ref<SceneObject>> objectsToActivate;
  // In seconds.
  float fadeOutTime = 1;

  void ActivateNext();

 protected:
  void OnCreate() override;

 private:
  void PutAwayShownObjects();

  int _activationIndex = -1;
  std::vector<int> _availableIndexes;  // Not yet shown, when the order is random.
};

struct SpawnpointCluster {
  std::vector<Ref<SceneObject>> spawnpoints;
};

// Gives the spawner one set of spawn points after another. The last one stays.
class QueuedSpawnpointsClusterActivator : public Component {
 public:
  std::vector<SpawnpointCluster> _spawnpointClusters;
  Ref<ObjectSpawner> objectSpawner;

  void MoveToNextCluster();

 protected:
  void OnStart() override { MoveToNextCluster(); }

 private:
  int _clusterIndex = -1;
};

}  // namespace Korrelo::Lumeta
