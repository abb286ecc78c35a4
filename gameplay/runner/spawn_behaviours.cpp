/*
 * Brings an item on stage in one of two ways: it pops up on its spawn point, or starts from a side
 * point and travels there. Both go through ShowAt and leave the item a child of the spawn point.
 */
#include "gameplay/runner/spawn_behaviours.h"

#include "app/sound/sfx_controller.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "gameplay/runner/resources_getter.h"

namespace Korrelo::Lumeta {

Vec2 SpawnBehaviour::GetScale(Draggable& draggable) const {
  // At full size, however small the item is just now.
  const float width = draggable.Object().Require<Collider>().LocalShape().Bounds().Width();
  if (!draggable.adaptScale || width <= maxXBoundsScale) return {1, 1};
  // An item 6 wide with a limit of 3 gets 3 / 6 = 0.5.
  draggable.InitialScale = Vec2(maxXBoundsScale / width);
  return draggable.InitialScale;
}

void SpawnBehaviour::ShowAt(Draggable& draggable, SceneObject& point) {
  SceneObject& item = draggable.Object();
  item.SetParent(point);
  item.SetLocalPosition({0, 0});
  item.SetActive(true);
}

void ScalePopSpawnBehaviour::SpawnObject(Draggable& draggable, SceneObject& spawnpoint) {
  const float duration = ResourcesGetter::GetGeneralPropertyValue("ScalePopTime") / 2;
  ShowAt(draggable, spawnpoint);
  draggable.Object().SetScale(0);
  // The pop takes half of ScalePopTime and starts 0.1 seconds late, so a value of 1 has the item
  // at its full waiting size after 0.6 seconds.
  Run(Tween::Scale(draggable.Object(), GetScale(draggable), duration)
          .Eased(Ease::OutBack)
          .Delayed(0.1f));
  if (!muteAppearSFX) SFXController::PlaySFX(SFXType::Appear);
}

void MoveFromSidesSpawnBehaviour::SpawnObject(Draggable& draggable, SceneObject& spawnpoint) {
  ShowAt(draggable, *Random::Pick(initialSpawnpoints));
  draggable.ChangeAndMoveToTargetPoint(spawnpoint);
  // ShowAt made it a child of the side point; without this the spawn point would still count as
  // free.
  draggable.Object().SetParent(spawnpoint);
  if (!muteAppearSFX) SFXController::PlaySFX(SFXType::Appear);
}

}  // namespace Korrelo::Lumeta
