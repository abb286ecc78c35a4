#pragma once

#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {

// Each starts its tween on the object itself.
struct TweenExtension {
  static void DoKill(SceneObject& object) { KillTweens(object); }
  static TweenHandle DoMove2D(SceneObject& object, Vec2 position, bool local, float duration,
                              Ease ease = kDefaultEase, float delay = 0);
  static TweenHandle DoRotate2D(SceneObject& object, float angle, bool local, float duration,
                                Ease ease = kDefaultEase, float delay = 0);
  static TweenHandle DoScale2D(SceneObject& object, float scale, float duration,
                               Ease ease = kDefaultEase, float delay = 0);
  // To the whole pose of the target. The handle is that of the move.
  static TweenHandle DoTransform2D(SceneObject& object, const SceneObject& target, float duration,
                                   bool localMove, bool localRotation, Ease ease = kDefaultEase,
                                   float delay = 0);
};

struct AnimationDuration {
  // Seconds for a move: one to cross most of the screen's shorter side, within 0.3 to 1.8.
  static float GetDefault(Vec2 a, Vec2 b);
  static float GetDefault(const SceneObject& a, const SceneObject& b);
};

}  // namespace Korrelo::Lumeta
