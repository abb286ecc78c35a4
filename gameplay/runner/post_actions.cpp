/*
 * Takes a correctly dropped item to its slot's stick point, then fades and destroys it or leaves
 * it there as a picture. Each action first calls Stick, which changes the item's parent at once,
 * and then runs a tween to the point's position. Settle completes the two actions that keep the
 * item.
 */
#include "gameplay/runner/post_actions.h"

#include "gameplay/runner/resources_getter.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta::Gameplay::PostActions {

SceneObject& PostAction::Stick(Draggable& draggable, const Slot& slot) {
  SceneObject& point = slot.GetNextStickPoint(draggable);
  // The pop of a press that was only a moment ago would end at a scale meant for the old parent.
  KillTweens(draggable.Object(), Finish::Yes);
  draggable.Object().SetParent(point);
  return point;
}

void Settle(Draggable& draggable) {
  // The tween aimed at the place the point had at the start; this puts the item exactly on its
  // parent even if that has moved since.
  draggable.Object().SetLocalPosition({0, 0});
  draggable.Renderer().SetOrder(draggable.OldSortingOrder);
  // This comes last because it removes the component that the reference stands for.
  draggable.BecomePicture();
}

void DisappearAction::Trigger(Draggable& draggable, Slot& slot, TemplateLoader&) {
  SceneObject& item = draggable.Object();
  const Vec2 place = Stick(draggable, slot).Position();
  // With a value of 0.5, the item fades for 0.25 seconds after its move.
  const float fade = ResourcesGetter::GetGeneralPropertyValue("FadeAnimationTime") / 2;
  item.Run(Sequence()
               .Append(Tween::Move(item, place, draggable.MoveAnimationTime()).Eased(Ease::InSine))
               .Append(Tween::Fade(draggable.Renderer(), 0, fade))
               .OnComplete([&item] { item.Destroy(); }));
}

void MoveToDestinationAction::Trigger(Draggable& draggable, Slot& slot, TemplateLoader&) {
  const Vec2 place = Stick(draggable, slot).Position();
  // With the default time of 0.5 seconds this slide takes 0.25, and the jump below 0.375.
  draggable.Run(Tween::Move(draggable.Object(), place, draggable.MoveAnimationTime() / 2)
                    .Eased(Ease::InSine)
                    .OnComplete([&draggable] { Settle(draggable); }));
}

void JumpToDestinationAction::Trigger(Draggable& draggable, Slot& slot, TemplateLoader&) {
  const Vec2 place = Stick(draggable, slot).Position();
  Log::Info("!");
  draggable.Run(Tween::Jump(draggable.Object(), place, 1, 1, draggable.MoveAnimationTime() * 0.75f)
                    .Eased(Ease::Linear)
                    .OnComplete([&draggable] { Settle(draggable); }));
}

}  // namespace Korrelo::Lumeta::Gameplay::PostActions
