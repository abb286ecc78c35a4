// The tweens of an object's position, scale and rotation.

#include <algorithm>
#include <cmath>

#include "engine/tween/tween.h"

namespace Korrelo {
namespace {

// One property of an object, in the world or relative to its parent.
template <class T>
struct Property {
  // Pointers to a getter and setter pair, so that one helper serves both world and local
  // properties.
  T (SceneObject::*get)() const;
  void (SceneObject::*set)(T);
};

constexpr Property<Vec2> kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property<Vec2> kLocalPosition{&SceneObject::LocalPosition,
                                        &SceneObject::SetLocalPosition};
constexpr Property<Vec2> kScale{&SceneObject::Scale, &SceneObject::SetScale};
constexpr Property<float> kRotation{&SceneObject::Rotation, &SceneObject::SetRotation};
constexpr Property<float> kLocalRotation{&SceneObject::LocalRotation,
                                         &SceneObject::SetLocalRotation};

Tween Change(SceneObject& object, Property<Vec2> property, Vec2 to, float seconds) {
  // The property is captured by copy because it is gone once this function returns. The object is
  // captured by reference; passing it as the target as well is what keeps the two functions from
  // being called after its end.
  return Tween::Value(
      object, [=, &object] { return (object.*property.get)(); },
      [=, &object](Vec2 value) { (object.*property.set)(value); }, to, seconds);
}

// Leaves the other axis free for another tween.
Tween ChangeAxis(SceneObject& object, Property<Vec2> property, int axis, float to, float seconds) {
  const auto set = [=, &object](float value) {
    // Read anew at each step. A value kept from the beginning would overwrite what another tween
    // has since done to the other axis.
    Vec2 both = (object.*property.get)();
    both[axis] = value;
    (object.*property.set)(both);
  };
  return Tween::Value(
      object, [=, &object] { return (object.*property.get)()[axis]; }, set, to, seconds);
}

Tween Hop(SceneObject& object, Property<Vec2> property, Vec2 to, float height, int hops,
          float seconds) {
  // Runs when the tween begins, not when it is described, so a jump that is delayed or waits in a
  // sequence takes off from where the object is by then.
  const auto begin = [=, &object](bool relative) -> Tween::Apply {
    const Vec2 from = (object.*property.get)();
    const Vec2 end = relative ? from + to : to;
    return [=, &object](float progress) {
      // An ease such as OutBack takes progress outside 0 to 1. The clamp keeps the hop count
      // within range, while the Lerp below still follows the overshoot. Zero or fewer hops count
      // as one.
      const float hopsMade =
          std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(std::max(hops, 1));
      // How far the current hop has got, from 0 to 1. With 2 hops, progress 0.75 gives 1.5 hops
      // made and so 0.5, the middle of the second hop.
      const float along = hopsMade - std::floor(hopsMade);
      // The parabola is 0 at both ends of a hop and reaches height halfway: 4 * 0.5 * 0.5 = 1. At
      // progress 1 the end is set outright, so that rounding leaves no trace.
      const Vec2 lift{0, 4 * height * along * (1 - along)};
      (object.*property.set)(progress == 1 ? end : Lerp(from, end, progress) + lift);
    };
  };
  return Tween::Custom(object, seconds, begin);
}

// Built on Custom because Value would run straight through the numbers, which from 350 to 10 is
// the long way round.
Tween Turn(SceneObject& object, Property<float> property, float degrees, float seconds) {
  return Tween::Custom(object, seconds, [=, &object](bool relative) -> Tween::Apply {
    const float from = (object.*property.get)();
    // From 350 to 10 the shorter way is 20, which arrives at 370; at progress 1 the given 10 is
    // set in its place. A relative turn keeps its angle whole, so 720 makes two full turns.
    const float by = relative ? degrees : DeltaAngle(from, degrees);
    return [=, &object](float progress) {
      (object.*property.set)(progress == 1 && !relative ? degrees : from + by * progress);
    };
  });
}

}  // namespace

// Each step sets a world position, so a parent that moves meanwhile does not carry the object
// along. With MoveLocal it does.
Tween Tween::Move(SceneObject& object, Vec2 to, float seconds) {
  return Change(object, kPosition, to, seconds);
}

Tween Tween::MoveX(SceneObject& object, float to, float seconds) {
  return ChangeAxis(object, kPosition, 0, to, seconds);
}

Tween Tween::MoveY(SceneObject& object, float to, float seconds) {
  return ChangeAxis(object, kPosition, 1, to, seconds);
}

Tween Tween::MoveLocal(SceneObject& object, Vec2 to, float seconds) {
  return Change(object, kLocalPosition, to, seconds);
}

Tween Tween::MoveLocalX(SceneObject& object, float to, float seconds) {
  return ChangeAxis(object, kLocalPosition, 0, to, seconds);
}

Tween Tween::MoveLocalY(SceneObject& object, float to, float seconds) {
  return ChangeAxis(object, kLocalPosition, 1, to, seconds);
}

Tween Tween::Jump(SceneObject& object, Vec2 to, float height, int hops, float seconds) {
  return Hop(object, kPosition, to, height, hops, seconds);
}

Tween Tween::JumpLocal(SceneObject& object, Vec2 to, float height, int hops, float seconds) {
  return Hop(object, kLocalPosition, to, height, hops, seconds);
}

// Made Relative, this adds and does not multiply: from 1, a change by 0.2 ends at 1.2.
Tween Tween::Scale(SceneObject& object, Vec2 to, float seconds) {
  return Change(object, kScale, to, seconds);
}

Tween Tween::Scale(SceneObject& object, float to, float seconds) {
  return Scale(object, Vec2(to), seconds);
}

Tween Tween::Rotate(SceneObject& object, float degrees, float seconds) {
  return Turn(object, kRotation, degrees, seconds);
}

Tween Tween::RotateLocal(SceneObject& object, float degrees, float seconds) {
  return Turn(object, kLocalRotation, degrees, seconds);
}

}  // namespace Korrelo
