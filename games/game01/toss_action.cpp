/*
 * Sends a dropped toy up above its stick point and then down to just over it, in one sequence.
 */
#include "games/game01/toss_action.h"

#include "gameplay/runner/resources_getter.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta::Gameplay::PostActions {

void CUSTOM_GAME1_Action::Trigger(Draggable& draggable, Slot& slot, TemplateLoader&) {
  constexpr int kOrderInBox = 4;
  SceneObject& toy = draggable.Object();
  const Vec2 point = Stick(draggable, slot).Position();
  Log::Info("!");
  const float duration = ResourcesGetter::GetCurrentGamePropertyValue("AnimationDuration");

  // The order changes between the tweens, so the toy jumps in its old order and falls in the new.
  // With a duration of 0.8, the jump takes 0.8 seconds and the fall 0.4.
  draggable.Run(
      Sequence()
          .Append(Tween::Jump(toy, point + Vec2(0, 3), 1.5f, 1, duration).Eased(Ease::InSine))
          .AppendCallback([&draggable] { draggable.Renderer().SetOrder(kOrderInBox); })
          .Append(Tween::Move(toy, point + Vec2(0, 0.5f), duration / 2).Eased(Ease::Linear))
          .OnComplete([&draggable] { draggable.BecomePicture(); }));
}

}  // namespace Korrelo::Lumeta::Gameplay::PostActions
