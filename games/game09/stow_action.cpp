/*
 * Moves a placed food to the door, aside, and then onto its shelf, as one sequence of tweens with
 * callbacks that work the fridge. The opening is counted by FridgeController, so foods may
 * overlap.
 */
#include "games/game09/stow_action.h"

#include "engine/scene/find.h"
#include "gameplay/runner/object_spawner.h"
#include "gameplay/runner/resources_getter.h"
#include "games/game09/fridge_controller.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta::Gameplay::PostActions {
namespace {

bool IsFoodLeft() {
  // Between two passes the table can be empty while the pool is not, so both are asked.
  return !ObjectSpawner::Instance->PoolGenerator().IsEmptyObjectPool() ||
         !ObjectSpawner::IsZeroActiveDraggables();
}

}  // namespace

void CUSTOM_GAME9_Action::Trigger(Draggable& draggable, Slot& slot, TemplateLoader&) {
  constexpr Vec2 kAside{3, 0};
  SceneObject& food = draggable.Object();
  const Vec2 onDoor = slot.Object().Position();
  const Vec2 onShelf = Stick(draggable, slot).Position();
  const Ref picture = draggable.Renderer();
  const Ref fridge = FindFirst<FridgeController>();
  draggable.BecomePicture();

  const float moveTime = ResourcesGetter::GetCurrentGamePropertyValue("MoveDuration");
  const float jumpTime = ResourcesGetter::GetCurrentGamePropertyValue("JumpDuration");
  food.Run(Sequence()
               .Append(Tween::Move(food, onDoor, moveTime).Eased(Ease::InSine))
               .AppendCallback([] { Log::Info("!"); })
               .Append(Tween::Jump(food, onDoor + kAside, 1, 1, jumpTime).Eased(kDefaultEase))
               .AppendCallback([fridge, picture] {
                 fridge->OpenFridge();
                 // Changed only as the door opens: the door is drawn in front of this order, so an
                 // earlier change would put the food behind it while it is still outside.
                 picture->SetOrder(kOrderInFridge);
               })
               .Append(Tween::Jump(food, onShelf, 1, 1, jumpTime).Eased(kDefaultEase))
               .OnComplete([fridge] {
                 // Asked on landing, not at the drop. Without this closing the count stays above
                 // zero, so the door remains open.
                 if (IsFoodLeft()) fridge->CloseFridge();
               }));
}

}  // namespace Korrelo::Lumeta::Gameplay::PostActions
