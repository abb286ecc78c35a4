#pragma once

#include <vector>

#include "gameplay/runner/spawn_behaviours.h"

namespace Korrelo::Lumeta {

// Shows the picture whole before it falls apart: each piece jumps to its place, rests there, and
// only then goes to its spawn point.
class GAME5_SpawnBehaviour final : public SpawnBehaviour {
 public:
  static constexpr float kJumpDuration = 1;

  // Each piece comes from one of these.
  std::vector<Ref<SceneObject>> initialSpawnpoints;
  // Seconds for which a piece rests on its place.
  float waitBeforeReturnDelay = 0;

  void SpawnObject(Draggable& draggable, SceneObject& spawnpoint) override;
  // Null when the scene has none.
  static Slot* GetCorrectSlot(const Draggable& draggable);

 private:
  Routine ReturnRoutine(Ref<Draggable> draggable, Ref<SceneObject> spawnpoint);

  // Since the last spawn, so that pieces which leave together make one sound.
  inline static bool _disassembleSfxPlayed = false;
};

}  // namespace Korrelo::Lumeta
