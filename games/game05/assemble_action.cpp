#include "games/game05/assemble_action.h"

#include "engine/scene/find.h"

namespace Korrelo::Lumeta::Gameplay::PostActions {

void CUSTOM_GAME5_Action::Trigger(Draggable& draggable, Slot& slot, TemplateLoader&) {
  if (_activators.empty()) _activators = FindAll<QueuedObjectsActivator>();
  if (!_clusterActivator) _clusterActivator = FindFirst<QueuedSpawnpointsClusterActivator>();

  const Vec2 place = Stick(draggable, slot).Position();
  draggable.SetTouchable(false);
  draggable.OldSortingOrder = slot.Object().Require<SpriteRenderer>().Order();
  // Asked now: on arrival, two pieces dropped together would both find the spawn points empty, and
  // a picture would be skipped.
  const bool isLast = ObjectSpawner::IsZeroActiveDraggables();

  draggable.Run(Tween::Move(draggable.Object(), place, draggable.MoveAnimationTime() / 2)
                    .Eased(Ease::InSine)
                    .OnComplete([action = Ref(*this), &draggable, isLast] {
                      if (isLast) action->MoveOn();
                      Settle(draggable);
                    }));
}

void CUSTOM_GAME5_Action::MoveOn() {
  for (const auto& activator : _activators) activator->ActivateNext();
  _clusterActivator->MoveToNextCluster();
}

}  // namespace Korrelo::Lumeta::Gameplay::PostActions
