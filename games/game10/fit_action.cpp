#include "games/game10/fit_action.h"

#include "app/sound/sfx_controller.h"
#include "engine/scene/find.h"
#include "games/game10/animation_handlers.h"
#include "games/game10/draggable_pool_restorer.h"
#include "games/game10/particles_spawner.h"
#include "games/game10/random_objects_mover.h"

namespace Korrelo::Lumeta::Gameplay::PostActions {

void CUSTOM_GAME10_Action::Trigger(Draggable& draggable, Slot& slot, TemplateLoader&) {
  slot.Run(TriggerRoutine(draggable, slot));
}

Routine CUSTOM_GAME10_Action::TriggerRoutine(Ref<Draggable> draggable, Ref<Slot> slot) {
  constexpr float kSceneDuration = 4;
  Stick(*draggable, *slot);
  const Ref mover = FindFirst<RandomObjectsMover>();
  const Ref restorer = FindFirst<DraggablePoolRestorer>();
  const Sprite firstSprite = draggable->Renderer().GetSprite();

  restorer->Restore();
  SFXController::PlaySFX("fade");
  if (auto* handler = slot->Object().Get<AnimationHandler>()) handler->Play(*draggable, *slot);
  co_await Seconds(kSceneDuration);
  // The last object stays as the child has made it, for the game to end on.
  if (!mover->HasNext()) co_return;

  const Vec2 place = slot->Object().Position();
  ParticlesSpawner::Spawn(place.x, place.y, slot->Object().Name());
  // This hides the slot, which would end the routine at any further wait.
  mover->MoveNext();
  SFXController::PlaySFX("fade");
  restorer->Restore(*draggable);
  draggable->Renderer().SetSprite(firstSprite);
}

}  // namespace Korrelo::Lumeta::Gameplay::PostActions
