/*
 * Three spawners that share one pattern: CheckingRoutine decides whether the game is over, waits
 * for its cue, then runs SpawningRoutine to hand pool items to spawn points. They differ in the
 * cue: emptied points, a new slot, or no active items left.
 */
#include "gameplay/runner/spawners.h"

#include "app/sound/sfx_controller.h"
#include "engine/core/random.h"
#include "engine/scene/find.h"
#include "gameplay/runner/pool_generators.h"

namespace Korrelo::Lumeta {
namespace {

// Takes the point out of the list, so no point is used twice in one pass. The list must not be
// empty.
SceneObject& TakePoint(std::vector<Ref<SceneObject>>& points, bool inOrder) {
  const auto place = points.begin() + (inOrder ? 0 : Random::Index(points.size()));
  SceneObject& point = **place;
  points.erase(place);
  return point;
}

}  // namespace

Routine CascadeBasedSpawner::CheckingRoutine() {
  // What a pass had placed before it was cut short must not wait for one that may never come.
  if (HasUnannouncedItems()) Announce();

  if (PoolGenerator().IsEmptyObjectPool()) {
    // With the pool empty but items still on offer, this check just ends; the game ends on a check
    // that finds none active.
    if (IsZeroActiveDraggables()) co_await EndGameRoutine();
    co_return;
  }
  _freeSpawnpoints = Spawnpoints;
  // A point with a child still holds a waiting item.
  std::erase_if(_freeSpawnpoints, [](const auto& point) { return point->ChildCount() > 0; });
  co_await Seconds(timeBeforeNextSpawning);
  Run(SpawningRoutine());
}

Routine CascadeBasedSpawner::SpawningRoutine() {
  while (!_freeSpawnpoints.empty()) {
    co_await Seconds(0.25f);
    // A game may do away with spawn points as its items run out.
    std::erase(_freeSpawnpoints, nullptr);
    // The wait may have cost the list its last point, and TakePoint needs one.
    if (_freeSpawnpoints.empty()) break;
    SpawnObject(PoolGenerator().GetDraggable(0), TakePoint(_freeSpawnpoints, /*inOrder=*/true));
  }
  OfferSomethingIfStalled();
  Announce();
}

Routine SlotBasedSpawner::CheckingRoutine() {
  // One pass for each draggable: with 5 of them, the sixth check ends the game.
  if (_iterations >= Draggables().size()) {
    co_await EndGameRoutine(/*extraWait=*/2);
    co_return;
  }
  Ref<Slot> slot;
  co_await Until([&] {
    slot = FindFirst<Slot>();
    // The last slot may still be there, and must not start a second pass.
    return slot && slot != _lastSlot;
  });
  co_await Seconds(timeBeforeNextSpawning);
  ++_iterations;
  _lastSlot = slot;
  Run(SpawningRoutine(slot));
}

Routine SlotBasedSpawner::SpawningRoutine(Ref<Slot> slot) {
  const Ref pool = Object().Require<RestoreablePoolGenerator>();
  BeginPass();
  std::vector<Ref<SceneObject>> free = Spawnpoints;
  if (playSfxBeforeSpawning) SFXController::PlaySFX(SFXType::Appear);
  for (int i = 0; !free.empty(); ++i) {
    // The right item is taken first, but TakePoint picks at random, so its place does not give it
    // away. The slot is read only in this first round, before the loop's first wait.
    Draggable* draggable = i == 0 ? pool->GetCorrectDraggable(*slot) : pool->GetDraggable(i);
    SpawnObject(draggable, TakePoint(free, /*inOrder=*/false));
    co_await RealSeconds(nextObjectSpawnDelay);
  }
  EndPass();
}

Routine TurnBasedSpawner::CheckingRoutine() {
  if (PoolGenerator().IsEmptyObjectPool()) {
    if (IsZeroActiveDraggables()) co_await EndGameRoutine();
    co_return;
  }
  // Refilling waits until the whole previous set is gone, not just one item of it.
  co_await Until(IsZeroActiveDraggables);
  co_await Seconds(timeBeforeNextSpawning);
  Run(SpawningRoutine());
}

Routine TurnBasedSpawner::SpawningRoutine() {
  _draggables.clear();
  BeginPass();
  std::vector<Ref<SceneObject>> free = Spawnpoints;
  if (playSfxBeforeSpawning) SFXController::PlaySFX(SFXType::Appear);
  for (int i = 0; !free.empty(); ++i) {
    co_await RealSeconds(nextObjectSpawnDelay);
    SceneObject& point = TakePoint(free, isOrderedSpawnpoints);
    Draggable* draggable = PoolGenerator().GetDraggable(i);
    if (draggable && _enableColliders) {
      _draggables.emplace_back(draggable);
      // Done before the item makes its entry, so that it can't be grabbed on the way in.
      draggable->SetTouchable(false);
    }
    SpawnObject(draggable, point);
  }
  OfferSomethingIfStalled();
  co_await Seconds(objectsSpawnedEventDelay);
  // Touches return 0.75 seconds after this point. With objectsSpawnedEventDelay at 0.5, that is
  // 1.25 seconds after the last item was spawned.
  if (_enableColliders) Run(EnableCollidersLater());
  EndPass();
}

// A task, which a search does not stop.
Task<> TurnBasedSpawner::EnableCollidersLater() {
  co_await Seconds(0.75f);
  for (const auto& draggable : _draggables) {
    // An item may have gone during the wait, which leaves its reference empty.
    if (draggable) draggable->SetTouchable(true);
  }
}

}  // namespace Korrelo::Lumeta
