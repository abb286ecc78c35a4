/*
 * Serves foods one at a time and turns every third one into a meal. Trigger notes the food's
 * renderer and starts its jump; the landing of the food that filled the list calls Eat, which
 * empties the list for the next meal.
 */
#include "games/game14/meal_action.h"

#include "app/sound/sfx_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "gameplay/runner/object_spawner.h"
#include "gameplay/runner/resources_getter.h"
#include "games/game14/skeleton_animator_controller.h"

namespace Korrelo::Lumeta::Gameplay::PostActions {

void CUSTOM_GAME14_Action::Trigger(Draggable& draggable, Slot& slot, TemplateLoader&) {
  constexpr std::size_t kFoodsInMeal = 3;
  SceneObject& food = draggable.Object();
  const Vec2 place = Stick(draggable, slot).Position() + Vec2(0, 0.6f);
  _draggablesSRList.emplace_back(draggable.Renderer());
  if (auto* collider = food.Get<Collider>()) collider->RemoveFromObject();

  // Decided now: an earlier food may land while this one is still in the air.
  const bool completesMeal = _draggablesSRList.size() == kFoodsInMeal;
  Run(Tween::Jump(food, place, 1.5f, 1, draggable.MoveAnimationTime())
          .Eased(Ease::InSine)
          .OnComplete([this, completesMeal, served = Ref(draggable)] {
            // Or the next food would be dragged behind this one.
            served->Renderer().SetOrder(served->OldSortingOrder);
            if (completesMeal) Eat();
          }));
}

void CUSTOM_GAME14_Action::Eat() {
  const float fade = ResourcesGetter::GetGeneralPropertyValue("FadeAnimationTime") / 2;
  const auto diners = FindAll<SkeletonAnimatorController>();
  // Leaves the member empty, so the next food served counts as the first of a new meal.
  const auto foods = std::exchange(_draggablesSRList, {});
  const bool isLastMeal = ObjectSpawner::Instance->PoolGenerator().IsEmptyObjectPool();
  for (std::size_t i = 0; i < foods.size(); ++i) {
    SceneObject& food = foods[i]->Object();
    if (!isLastMeal) {
      // Captures the object itself, because `foods` is gone by the time the fade ends.
      food.Run(Tween::Fade(*foods[i], 0, fade).OnComplete([&food] { food.Destroy(); }));
    }
    // Pairs by index only: food i need not belong to diner i, as all of them eat at once.
    if (i < diners.size()) diners[i]->PlayAnimation("eat");
    SFXController::PlaySFX("eat");
  }
}

}  // namespace Korrelo::Lumeta::Gameplay::PostActions
