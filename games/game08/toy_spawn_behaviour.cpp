/*
 * Fades toys in at their display places and holds them until five are ready, then sends them all
 * to their spawn points. SpawnObject starts each fade, whose end calls JoinGroup; the two lists
 * there are filled in step, so one index finds a toy and its point.
 */
#include "games/game08/toy_spawn_behaviour.h"

#include <string>

#include "app/sound/sfx_controller.h"

namespace Korrelo::Lumeta {
namespace {

constexpr int kGroupSize = 5;
constexpr float kFadeInTime = 0.75f;

}  // namespace

void GAME8_SpawnBehaviour::SpawnObject(Draggable& draggable, SceneObject& spawnpoint) {
  // Its spawn point's child from the start, or the spawner would take the pass for finished.
  ShowAt(draggable, spawnpoint);
  if (!orderedInitialSpawnpoints.empty()) {
    draggable.Object().SetPosition(orderedInitialSpawnpoints.front()->Position());
    orderedInitialSpawnpoints.erase(orderedInitialSpawnpoints.begin());
  }
  draggable.IsDraggable = false;
  draggable.Renderer().SetColor(kWhite.WithAlpha(0));

  // Runs from 1 to 5 and then wraps round to 1, even if JoinGroup has not yet reset it.
  _sfxIteration = _sfxIteration % kGroupSize + 1;
  SFXController::PlaySFX("fadeIn_" + std::to_string(_sfxIteration));
  Run(Tween::Fade(draggable.Renderer(), 1, kFadeInTime)
          .OnComplete(
              [this, toy = Ref(draggable), point = Ref(spawnpoint)] { JoinGroup(toy, point); }));
}

void GAME8_SpawnBehaviour::JoinGroup(Ref<Draggable> toy, Ref<SceneObject> spawnpoint) {
  _objectsToMove.push_back(toy);
  _spawnpoints.push_back(spawnpoint);
  // A group short of five keeps waiting here, so toys must come in multiples of five.
  if (_objectsToMove.size() != kGroupSize) return;

  for (int i = 0; i < kGroupSize; ++i) {
    const Ref<Draggable>& member = _objectsToMove[i];
    if (member && !member->IsAttached()) member->ChangeAndMoveToTargetPoint(*_spawnpoints[i]);
  }
  _sfxIteration = 0;
  SFXController::PlaySFX(SFXType::Appear);
  _objectsToMove.clear();
  _spawnpoints.clear();
}

}  // namespace Korrelo::Lumeta
