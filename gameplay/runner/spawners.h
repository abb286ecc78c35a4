#pragma once

#include "gameplay/runner/object_spawner.h"

// The three rhythms in which items come. Delays are in seconds.
namespace Korrelo::Lumeta {

// Refills each spawn point that has been emptied. A correct drop cuts a pass short and starts over.
class CascadeBasedSpawner final : public ObjectSpawner {
 private:
  Routine CheckingRoutine() override;
  Routine SpawningRoutine();

  std::vector<Ref<SceneObject>> _freeSpawnpoints;
};

// For one slot at a time, offers its item among wrong ones. Needs a RestoreablePoolGenerator.
class SlotBasedSpawner final : public ObjectSpawner {
 public:
  float nextObjectSpawnDelay = 0.25f;
  bool playSfxBeforeSpawning = false;

 private:
  Routine CheckingRoutine() override;
  Routine SpawningRoutine(Ref<Slot> slot);

  Ref<Slot> _lastSlot;
  std::size_t _iterations = 0;
};

// Brings a whole new set once the last has been placed.
class TurnBasedSpawner final : public ObjectSpawner {
 public:
  bool isOrderedSpawnpoints = false;
  float nextObjectSpawnDelay = 0.25f;
  float objectsSpawnedEventDelay = 0;
  bool playSfxBeforeSpawning = false;
  // Keeps a set from being touched until a moment after it is whole.
  bool _enableColliders = false;

 private:
  Routine CheckingRoutine() override;
  Routine SpawningRoutine();
  Task<> EnableCollidersLater();

  std::vector<Ref<Draggable>> _draggables;
};

}  // namespace Korrelo::Lumeta
