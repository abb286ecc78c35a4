/*
 * Moves a placed item to the point that Stick gives, then shrinks and fades it together and
 * destroys it.
 */
#include "games/game04/vanish_action.h"

#include "gameplay/runner/resources_getter.h"

namespace Korrelo::Lumeta::Gameplay::PostActions {

void CUSTOM_GAME4_Action::Trigger(Draggable& draggable, Slot& slot, TemplateLoader&) {
  SceneObject& item = draggable.Object();
  const Vec2 point = Stick(draggable, slot).Position();
  const float shrink = ResourcesGetter::GetCurrentGamePropertyValue("ScaleDuration");
  const float fade = ResourcesGetter::GetCurrentGamePropertyValue("FadeDuration");

  item.Run(Sequence()
               .Append(Tween::Move(item, point, draggable.MoveAnimationTime()).Eased(Ease::InSine))
               .Append(Tween::Scale(item, 0, shrink).Eased(Ease::InBack))
               .Join(Tween::Fade(draggable.Renderer(), 0, fade).OnComplete([&item] {
                 // This hangs on the fade, not the shrink: with a fade of 0.2 seconds and a shrink
                 // of 0.5, the item goes before it has shrunk fully.
                 item.Destroy();
               })));
}

}  // namespace Korrelo::Lumeta::Gameplay::PostActions
