/*
 * Builds a tween with its ease and delay and runs it on the object, in local or world space as
 * asked. A separate helper derives a duration from the distance to cover.
 */
#include "app/extensions/tween_extension.h"

#include <algorithm>

#include "app/screen/screen_utils.h"

namespace Korrelo::Lumeta {

TweenHandle TweenExtension::DoMove2D(SceneObject& object, Vec2 position, bool local, float duration,
                                     Ease ease, float delay) {
  const auto move = local ? Tween::MoveLocal : Tween::Move;
  return object.Run(move(object, position, duration).Eased(ease).Delayed(delay));
}

TweenHandle TweenExtension::DoRotate2D(SceneObject& object, float angle, bool local, float duration,
                                       Ease ease, float delay) {
  const auto rotate = local ? Tween::RotateLocal : Tween::Rotate;
  return object.Run(rotate(object, angle, duration).Eased(ease).Delayed(delay));
}

TweenHandle TweenExtension::DoScale2D(SceneObject& object, float scale, float duration, Ease ease,
                                      float delay) {
  return object.Run(Tween::Scale(object, scale, duration).Eased(ease).Delayed(delay));
}

TweenHandle TweenExtension::DoTransform2D(SceneObject& object, const SceneObject& target,
                                          float duration, bool localMove, bool localRotation,
                                          Ease ease, float delay) {
  // The target's pose is read once, here, so a target that moves later is not followed. Angle and
  // position must each be read in the same space that their tween works in.
  const float angle = localRotation ? target.LocalRotation() : target.Rotation();
  const Vec2 position = localMove ? target.LocalPosition() : target.Position();
  DoScale2D(object, target.Scale().x, duration, ease, delay);
  DoRotate2D(object, angle, localRotation, duration, ease, delay);
  return DoMove2D(object, position, localMove, duration, ease, delay);
}

float AnimationDuration::GetDefault(Vec2 a, Vec2 b) {
  // If the divisor comes to 4 units, a distance of 2 takes 0.5 seconds, 1 is raised from 0.25 to
  // 0.3 and 10 is cut from 2.5 to 1.8.
  return std::clamp(Distance(a, b) / ScreenUtils::ConstantValue(0.8f), 0.3f, 1.8f);
}

float AnimationDuration::GetDefault(const SceneObject& a, const SceneObject& b) {
  return GetDefault(a.Position(), b.Position());
}

}  // namespace Korrelo::Lumeta
