#include "games/game05/piece_spawn_behaviour.h"

#include <utility>

#include "app/sound/sfx_controller.h"
#include "engine/core/random.h"

namespace Korrelo::Lumeta {

void GAME5_SpawnBehaviour::SpawnObject(Draggable& draggable, SceneObject& spawnpoint) {
  _disassembleSfxPlayed = false;
  ShowAt(draggable, *Random::Pick(initialSpawnpoints));
  // From the start, or a quick child could end the batch while this piece is still on its way.
  draggable.Object().SetParent(spawnpoint);
  draggable.SetEnabled(false);
  // The end of the last pass marked the whole pool as draggable, and the hint goes by that.
  draggable.IsDraggable = false;

  const Ref slot = GetCorrectSlot(draggable);
  draggable.Renderer().SetOrder(slot->Object().Require<SpriteRenderer>().Order());
  Run(Tween::Jump(draggable.Object(), slot->Object().Position(), 1, 1, kJumpDuration)
          .OnComplete([this, piece = Ref(draggable), point = Ref(spawnpoint)] {
            Run(ReturnRoutine(piece, point));
          }));
}

Slot* GAME5_SpawnBehaviour::GetCorrectSlot(const Draggable& draggable) {
  return Slot::Named(draggable.correctSlotName);
}

Routine GAME5_SpawnBehaviour::ReturnRoutine(Ref<Draggable> draggable, Ref<SceneObject> spawnpoint) {
  co_await Seconds(waitBeforeReturnDelay);
  draggable->ChangeAndMoveToTargetPoint(*spawnpoint);
  draggable->SetEnabled(true);
  if (!std::exchange(_disassembleSfxPlayed, true)) SFXController::PlaySFX("disassemble");
}

}  // namespace Korrelo::Lumeta
