#pragma once

#include "gameplay/living/come_alive_action.h"
#include "gameplay/runner/spawn_behaviours.h"

// The column in which the items wait: how it fills up, and how it closes up.
namespace Korrelo::Lumeta {

// Each new item comes in at one point, and all the items line up by height from the top.
class GAME7_SpawnBehaviour final : public SpawnBehaviour {
 public:
  Ref<SceneObject> initialSpawnpoint;

  void SpawnObject(Draggable& draggable, SceneObject& spawnpoint) override;
};

namespace Gameplay::PostActions {

// The item comes alive; the last three that are left then draw together.
class CUSTOM_GAME7_Action final : public ComeAliveAction {
 public:
  void Trigger(Draggable& draggable, Slot& slot, TemplateLoader& templateLoader) override;

 private:
  void OnCameAlive() override { AlignSpawnpoints(); }
  void AlignSpawnpoints();

  float _animationTime = 0;  // Seconds; that of the item placed last.
};

}  // namespace Gameplay::PostActions
}  // namespace Korrelo::Lumeta
