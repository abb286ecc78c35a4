/*
 * Fills the pool, runs the subclass's checking routine on request and passes the chosen items to
 * the spawn behaviour. A search asked for between BeginPass and EndPass is only noted, and EndPass
 * starts it. Items count as unannounced from SpawnObject until Announce.
 */
#include "gameplay/runner/object_spawner.h"

#include <algorithm>

#include "engine/scene/find.h"
#include "gameplay/runner/game_manager.h"
#include "gameplay/runner/resources_getter.h"

namespace Korrelo::Lumeta {

void ObjectSpawner::OnCreate() {
  Instance = this;
  _spawnBehaviour = Object().Require<SpawnBehaviour>();
  _poolGenerator = Object().Require<Lumeta::PoolGenerator>();
  Spawnpoints = FindObjectsWithTag(kSpawnpointTag);
}

void ObjectSpawner::OnStart() {
  _poolGenerator->InitializePool();
  if (startOnAwake) SearchDraggables();
}

bool ObjectSpawner::IsZeroActiveDraggables() {
  return std::ranges::none_of(Instance->Spawnpoints,
                              [](const auto& point) { return point && point->ChildCount() > 0; });
}

void ObjectSpawner::SearchDraggables() {
  // However many requests come during a pass, they leave one flag, and so one search after it.
  _isSearchPutOff = _isSpawning;
  if (_isSpawning) return;
  // A check that is still waiting gives way to the new one, so that two never spawn side by side.
  StopRoutines();
  Run(CheckingRoutine());
}

void ObjectSpawner::SpawnObject(Draggable* draggable, SceneObject& spawnpoint) {
  if (!draggable) return;
  _hasUnannouncedItems = true;
  _spawnBehaviour->SpawnObject(*draggable, spawnpoint);
}

Routine ObjectSpawner::EndGameRoutine(float extraWait) {
  co_await Seconds(ResourcesGetter::GetGeneralPropertyValue("TimeBeforeFinishPopup") + extraWait);
  GameManager::Instance->EndGame();
}

void ObjectSpawner::BeginPass() { _isSpawning = true; }

void ObjectSpawner::EndPass() {
  Announce();
  // This must come before the search, which would otherwise put itself off again.
  _isSpawning = false;
  if (_isSearchPutOff) SearchDraggables();
}

void ObjectSpawner::OfferSomethingIfStalled() {
  if (_hasUnannouncedItems || Spawnpoints.empty() || !IsZeroActiveDraggables()) return;
  // The pool may be used up and give null, which SpawnObject ignores.
  SpawnObject(_poolGenerator->TakeAnyDraggable(), *Spawnpoints.front());
}

void ObjectSpawner::Announce() {
  _hasUnannouncedItems = false;
  ObjectsSpawned.Raise();
}

}  // namespace Korrelo::Lumeta
