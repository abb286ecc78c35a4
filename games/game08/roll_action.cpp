/*
 * Drops a toy to shelf height, rolls it sideways to its stick point and settles it on arrival.
 */
#include "games/game08/roll_action.h"

#include <cmath>

#include "app/sound/sfx_controller.h"
#include "gameplay/runner/names.h"
#include "gameplay/runner/resources_getter.h"

namespace Korrelo::Lumeta::Gameplay::PostActions {

void CUSTOM_GAME8_Action::Trigger(Draggable& draggable, Slot& slot, TemplateLoader&) {
  constexpr int kMostTurns = 100;
  SceneObject& toy = draggable.Object();
  const std::string& name = draggable.SpriteName();
  const Vec2 point = Stick(draggable, slot).Position();
  // The roll changes only x, so the height must be right beforehand.
  toy.SetPosition({toy.Position().x, point.y});

  if (ContainsIgnoringCase(name, "ball")) {
    const float turnTime = ResourcesGetter::GetCurrentGamePropertyValue("BallRotationTime");
    toy.Run(Tween::Rotate(toy, 360, turnTime).Relative().Eased(Ease::Linear).Looped(kMostTurns));
  }
  draggable.SetTouchable(false);

  const float speed = ResourcesGetter::GetCurrentGamePropertyValue("MoveSpeed");
  // A distance of 4 at speed 8 takes 0.5 seconds. A speed of zero or less gives a duration of 0
  // instead of a division by zero.
  const float duration = speed > 0 ? std::abs(point.x - toy.Position().x) / speed : 0;
  draggable.Run(Tween::MoveX(toy, point.x, duration).Eased(Ease::OutQuad).OnComplete([&draggable] {
    // Ends the spin, which is looped for up to 100 turns and knows nothing of the arrival.
    KillTweens(draggable.Object());
    Settle(draggable);
  }));
  SFXController::PlaySFX(name.substr(0, name.find('-')));
}

}  // namespace Korrelo::Lumeta::Gameplay::PostActions
