/*
 * Glides a dropped item into its slot, then swaps it for an instance of the template that bears
 * its sprite's name. Trigger looks the template up before the glide, and the swap waits for the
 * glide to complete.
 */
#include "gameplay/living/come_alive_action.h"

#include "engine/physics/collider.h"
#include "gameplay/props/neutral_objects.h"
#include "gameplay/runner/resources_getter.h"

namespace Korrelo::Lumeta::Gameplay::PostActions {

void ComeAliveAction::Trigger(Draggable& draggable, Slot& slot, TemplateLoader& templateLoader) {
  SceneObject& item = draggable.Object();
  const Vec2 place = Stick(draggable, slot).Position();
  const Template recipe = ResourcesGetter::GetGameTemplate(draggable.SpriteName(), templateLoader);

  // Runs after Trigger has returned, so it holds the item by Ref and the recipe by value.
  const auto comeAlive = [this, item = Ref(item), recipe] {
    if (!recipe) return;
    SceneObject& living = Instantiate(recipe, *item->Parent());
    if (auto* prop = living.GetInChildren<NeutralObject>()) prop->Play();
    if (auto* collider = living.Get<Collider>()) collider->RemoveFromObject();
    item->Destroy();
    OnCameAlive();
  };
  Run(Tween::Move(item, place, draggable.MoveAnimationTime())
          .Eased(Ease::InSine)
          .OnComplete(comeAlive));
}

}  // namespace Korrelo::Lumeta::Gameplay::PostActions
