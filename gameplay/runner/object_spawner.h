#pragma once

#include <vector>

#include "engine/core/event.h"
#include "gameplay/runner/pool_generator.h"
#include "gameplay/runner/spawn_behaviours.h"

namespace Korrelo::Lumeta {

inline constexpr const char* kSpawnpointTag = "Spawnpoint";

// Decides when items appear, and ends the game when none is left. The pool generator and the spawn
// behaviour are on the same object.
class ObjectSpawner : public Component {
 public:
  inline static Ref<ObjectSpawner> Instance;
  // A pass has placed its items.
  inline static Event<> ObjectsSpawned;

  float timeBeforeNextSpawning = 1;
  bool startOnAwake = true;
  // At first, the objects that are tagged kSpawnpointTag.
  std::vector<Ref<SceneObject>> Spawnpoints;

  // No spawn point holds an item.
  static bool IsZeroActiveDraggables();

  Lumeta::PoolGenerator& PoolGenerator() const { return *_poolGenerator; }
  const DraggableCategories& Draggables() const { return _poolGenerator->DraggablesPool; }
  float TimeBeforeNextSpawning() const { return timeBeforeNextSpawning; }

  // Looks at what is to be done next: now, or when the pass under way is over.
  void SearchDraggables();
  // Without an item, the point stays empty.
  void SpawnObject(Draggable* draggable, SceneObject& spawnpoint);

 protected:
  void OnCreate() override;
  void OnStart() override;

  virtual Routine CheckingRoutine() = 0;
  // After the game data's wait and `extraWait` seconds.
  Routine EndGameRoutine(float extraWait = 0);
  // Between these two, searches are put off.
  void BeginPass();
  void EndPass();
  // A pool's rule can find nothing though items are left. With nothing on offer either, no drop
  // would ever start another search.
  void OfferSomethingIfStalled();
  // Raises ObjectsSpawned.
  void Announce();
  bool HasUnannouncedItems() const { return _hasUnannouncedItems; }

 private:
  Ref<SpawnBehaviour> _spawnBehaviour;
  Ref<Lumeta::PoolGenerator> _poolGenerator;
  bool _isSpawning = false;
  bool _isSearchPutOff = false;
  bool _hasUnannouncedItems = false;
};

}  // namespace Korrelo::Lumeta
