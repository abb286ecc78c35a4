/*
 * The pop is run on the item at once, while the way home is only built here and returned for the
 * caller to run.
 */
#include "gameplay/runner/draggable_animation_handler.h"

#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void DraggableAnimationHandler::PlayTapAnimation(SceneObject& item) {
  constexpr float kHalfPop = 0.08f;
  if (tapAnimation != TapAnimation::ScalePop) return;

  KillTweens(item);
  // A tap can land in the middle of an earlier pop, so the scale kept from the first tap is used;
  // reading it anew each time would let quick taps enlarge the item.
  if (_oldScale == Vec2(0)) _oldScale = item.Scale();
  item.SetScale(_oldScale);
  item.Run(Sequence()
               .Append(Tween::Scale(item, _oldScale * 1.1f, kHalfPop).Eased(Ease::Linear))
               .Append(Tween::Scale(item, _oldScale, kHalfPop).Eased(Ease::Linear)));
}

Tween DraggableAnimationHandler::MoveTo(SceneObject& item, Vec2 point) const {
  Log::Info("!");
  if (returnToPointAnimation == MoveAnimation::Arc) {
    return Tween::Jump(item, point, 1.5f, 1, moveAnimationTime).Eased(Ease::Linear);
  }
  // The limit applies to the squared distance, so a point closer than about 0.71 units gets a move
  // of zero length.
  const bool isNear = SquaredDistance(item.Position(), point) < 0.5f;
  return Tween::Move(item, point, isNear ? 0 : moveAnimationTime).Eased(Ease::InSine);
}

}  // namespace Korrelo::Lumeta
