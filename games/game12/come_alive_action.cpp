/*
 * Swaps a correctly placed picture for an animal. The picture moves to its stick point and shrinks
 * away, and the sequence's completion then pops the animal up at the same point and destroys the
 * picture.
 */
#include "games/game12/come_alive_action.h"

#include "app/sound/sfx_controller.h"
#include "gameplay/runner/resources_getter.h"

namespace Korrelo::Lumeta::Gameplay::PostActions {
namespace {

void PopUp(const Template& recipe, SceneObject& point, float duration) {
  SceneObject& animal = Instantiate(recipe, point);
  animal.SetLocalPosition({0, 0});
  animal.SetScale(0);
  // Runs on the animal itself, because the picture is destroyed right after this call.
  animal.Run(Tween::Scale(animal, 1, duration));
}

}  // namespace

void CUSTOM_GAME12_Action::Trigger(Draggable& draggable, Slot& slot,
                                   TemplateLoader& templateLoader) {
  SceneObject& picture = draggable.Object();
  const Ref point = Stick(draggable, slot);
  SFXController::PlaySFX("correct_" + slot.slotName);

  // Half for the picture to shrink and half for the animal to grow: 0.4 would give 0.2 seconds
  // each.
  const float halfPop = ResourcesGetter::GetCurrentGamePropertyValue("ScalePopTime") / 2;
  const Template animal = ResourcesGetter::GetGameTemplate(draggable.SpriteName(), templateLoader);
  picture.Run(Sequence()
                  .Append(Tween::Move(picture, point->Position(), draggable.MoveAnimationTime() / 2)
                              .Eased(Ease::InSine))
                  .Append(Tween::Scale(picture, 0, halfPop))
                  .OnComplete([&picture, animal, point, halfPop] {
                    // With no template for this sprite name, the picture still goes and nothing
                    // takes its place.
                    if (animal) PopUp(animal, *point, halfPop);
                    picture.Destroy();
                  }));
}

}  // namespace Korrelo::Lumeta::Gameplay::PostActions
