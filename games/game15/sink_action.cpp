/*
 * Sticks the fruit to its slot and then runs a single sequence on it, which ends by destroying it.
 * The two moves take equally long, so the whole lasts twice the move time plus the fade.
 */
#include "games/game15/sink_action.h"

#include "gameplay/runner/resources_getter.h"

namespace Korrelo::Lumeta::Gameplay::PostActions {

void CUSTOM_GAME15_Action::Trigger(Draggable& draggable, Slot& slot, TemplateLoader&) {
  // Between the orders 0 and 3 that BasketHeap gives to its back and front rows.
  constexpr int kOrderInBasket = 1;
  SceneObject& fruit = draggable.Object();
  const Vec2 point = Stick(draggable, slot).Position();
  const float move = ResourcesGetter::GetCurrentGamePropertyValue("AnimationDuration");
  const float fade = ResourcesGetter::GetCurrentGamePropertyValue("FadeDuration");

  // The fruit rises to 2 above the point and changes its order only there, clear of the basket;
  // then it sinks by 0.9, to 1.1 above the point.
  draggable.Run(Sequence()
                    .Append(Tween::Move(fruit, point + Vec2(0, 2), move).Eased(Ease::InSine))
                    .AppendCallback([&draggable] { draggable.Renderer().SetOrder(kOrderInBasket); })
                    .Append(Tween::Move(fruit, point + Vec2(0, 1.1f), move).Eased(Ease::Linear))
                    .Append(Tween::Fade(draggable.Renderer(), 0, fade))
                    .OnComplete([&fruit] { fruit.Destroy(); }));
}

}  // namespace Korrelo::Lumeta::Gameplay::PostActions
