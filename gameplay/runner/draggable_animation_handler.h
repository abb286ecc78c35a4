#pragma once

#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {

// How an item of games 1 to 15 answers a press, and how it goes home.
class DraggableAnimationHandler {
 public:
  enum class MoveAnimation { Straight, Arc };
  enum class TapAnimation { Default, ScalePop };

  MoveAnimation returnToPointAnimation = MoveAnimation::Straight;
  // In seconds. The post actions time their moves by it too.
  float moveAnimationTime = 0.5f;
  TapAnimation tapAnimation = TapAnimation::Default;

  void PlayTapAnimation(SceneObject& item);
  Tween MoveTo(SceneObject& item, Vec2 point) const;

 private:
  Vec2 _oldScale;  // Zero until the first tap.
};

}  // namespace Korrelo::Lumeta
