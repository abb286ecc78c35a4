/*
 * Glides an item onto its slot and, on arrival, swaps it for the template found under its sprite
 * name. The sound and the outline's fade start with the glide and don't wait for its end.
 */
#include "games/game06/furnish_action.h"

#include "app/sound/sfx_controller.h"
#include "gameplay/runner/resources_getter.h"

namespace Korrelo::Lumeta::Gameplay::PostActions {
namespace {

void FadeOutline(const Slot& slot) {
  auto* outline = slot.Object().Get<SpriteRenderer>();
  if (!outline) return;
  outline->Run(
      Tween::Fade(*outline, 0, 0.3f).OnComplete([outline] { outline->SetEnabled(false); }));
}

void Furnish(Draggable& draggable, const Template& recipe) {
  // With no template, the item itself stays in the scene.
  if (!recipe) return Settle(draggable);

  SceneObject& furnishing = Instantiate(recipe, *draggable.Object().Parent());
  if (auto* picture = furnishing.Get<SpriteRenderer>())
    picture->SetOrder(draggable.OldSortingOrder);
  // This comes last, because the parent and the sorting order are read from the item.
  draggable.Object().Destroy();
}

}  // namespace

void CUSTOM_GAME6_Action::Trigger(Draggable& draggable, Slot& slot,
                                  TemplateLoader& templateLoader) {
  const Vec2 place = Stick(draggable, slot).Position();
  // Looked up before the move, so the callback carries the recipe and not the loader.
  const Template recipe = ResourcesGetter::GetGameTemplate(draggable.SpriteName(), templateLoader);
  draggable.Run(Tween::Move(draggable.Object(), place, draggable.MoveAnimationTime() / 2)
                    .Eased(Ease::InSine)
                    .OnComplete([&draggable, recipe] { Furnish(draggable, recipe); }));
  // A sprite named "lamp" would ask for "correct_lamp".
  SFXController::PlaySFX("correct_" + draggable.SpriteName());
  FadeOutline(slot);
}

}  // namespace Korrelo::Lumeta::Gameplay::PostActions
