/*
 * Builds the timed changes of position, scale, rotation and colour from a few shared coroutines.
 * OverSeconds and Recolor remember the starting value, write a blend each frame and finish on the
 * exact end value, while the two speed routines step from the current position until they arrive.
 * Targets are tested again after every wait, since they may be destroyed in between. ActionWrong
 * chains rotations on a host component.
 */
#include <cmath>
#include <functional>

#include "app/actions/actions.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace CommonDragAndDropSystem {

using namespace Korrelo;

namespace {

// Goes from what `get` reads at the first step to `end`.
template <class Target, class Value, class Blend>
Routine OverSeconds(Ref<Target> target, Value (Target::*get)() const, void (Target::*set)(Value),
                    Value end, float seconds, Blend blend) {
  if (!target) co_return;
  const Value start = std::invoke(get, *target);
  // With 0.25 s frames and a length of 1 s, it writes the blends at 0, 0.25, 0.5 and 0.75, then
  // the end value below. A length of 0 skips the loop, and with it the division, and jumps to the
  // end.
  for (float elapsed = 0; target && elapsed < seconds;) {
    std::invoke(set, *target, blend(start, end, elapsed / seconds));
    elapsed += Time::Delta();
    co_await EndOfFrame();
  }
  if (target) std::invoke(set, *target, end);
}

// Along the chord between the two half angles, which makes the turn a little quicker in its middle.
float BlendAngles(float from, float to, float t) {
  // From 0 to 90 degrees the chord spans 45: at t = 0.5 its angle is 22.5, doubled to 45, while t
  // = 0.25 gives about 21.6. Halving keeps the chord of a 180 degree turn away from the origin,
  // where it would have no direction.
  const Vec2 chord = Lerp(Vec2(1, 0), Rotated({1, 0}, DeltaAngle(from, to) / 2), t);
  // May run past a full circle: from 350 to 10 it nears 370, and the caller's last write sets 10,
  // the same direction.
  return from + 2 * ToDegrees(std::atan2(chord.y, chord.x));
}

template <class Target>
Routine Recolor(Ref<Target> target, Color end, float duration) {
  if (!target) co_return;
  const Color start = target->GetColor();
  // The time advances after the wait, so the first write is the starting colour itself.
  for (float t = 0; target && t < duration; t += Time::Delta()) {
    target->SetColor(Lerp(start, end, t / duration));
    co_await NextFrame();
  }
  if (target) target->SetColor(end);
}

template <class Target>
Routine Fade(Ref<Target> target, float opacity, float duration) {
  // The other channels are fixed when the fade starts, and each write sets the whole colour, so a
  // colour set elsewhere during the fade is overwritten.
  if (target) co_await Recolor(target, target->GetColor().WithAlpha(opacity), duration);
}

template <class T>
Ref<T> Find(const Ref<SceneObject>& object) {
  // A null result is fine for the callers here, whose routines then end at once.
  return object ? object->Get<T>() : nullptr;
}

}  // namespace

Routine Actions::MoveOverSeconds(Ref<SceneObject> object, Vec2 end, float seconds) {
  return OverSeconds(object, &SceneObject::Position, &SceneObject::SetPosition, end, seconds,
                     Lerp<Vec2>);
}

Routine Actions::MoveOverSecondsByRectTransform(Ref<SceneObject> object, Vec2 end, float seconds) {
  return OverSeconds(Find<UiRect>(object), &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition,
                     end, seconds, Lerp<Vec2>);
}

Routine Actions::ScaleOverSeconds(Ref<SceneObject> object, Vec2 end, float seconds) {
  return OverSeconds<SceneObject, Vec2>(object, &SceneObject::Scale, &SceneObject::SetScale, end,
                                        seconds, Lerp<Vec2>);
}

Routine Actions::RotateOverSeconds(Ref<SceneObject> object, float degrees, float seconds) {
  return OverSeconds(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, degrees,
                     seconds, BlendAngles);
}

Routine Actions::MoveOverSpeed(Ref<SceneObject> object, Vec2 end, float speed) {
  // The squared limit means a distance of 0.00001. The position is read anew each frame, so a push
  // from elsewhere is made up for.
  while (object && SquaredDistance(object->Position(), end) >= 1e-10f) {
    object->SetPosition(MoveTowards(object->Position(), end, speed * Time::Delta()));
    co_await EndOfFrame();
  }
}

Routine Actions::MoveByXOverSpeed(Ref<SceneObject> object, float x, float speed) {
  // Under a scaled parent the x that is read back need not be exactly the one written.
  while (object && !Approximately(object->Position().x, x)) {
    const Vec2 position = object->Position();
    // x and depth move as one point and share the speed: 3 away in x and 4 in depth is a way of 5,
    // which takes 1 s at speed 5. The loop ends on x alone, so an object already at x keeps its
    // depth.
    const Vec2 xAndDepth =
        MoveTowards({position.x, object->Depth()}, {x, 0}, speed * Time::Delta());
    object->SetPosition({xAndDepth.x, position.y});
    object->SetDepth(xAndDepth.y);
    co_await EndOfFrame();
  }
}

Routine Actions::ChangeColorOverTime(Ref<Image> image, Color end, float duration) {
  return Recolor(image, end, duration);
}

Routine Actions::ChangeColorOverTime(Ref<SceneObject> spriteObject, Color end, float duration) {
  return Recolor(Find<SpriteRenderer>(spriteObject), end, duration);
}

Routine Actions::FadeOverTime(Ref<Image> image, float opacity, float duration) {
  return Fade(image, opacity, duration);
}

Routine Actions::FadeOverTime(Ref<SpriteRenderer> sprite, float opacity, float duration) {
  return Fade(sprite, opacity, duration);
}

Routine Actions::FadeOverTime(Ref<SceneObject> spriteObject, float opacity, float duration) {
  return Fade(Find<SpriteRenderer>(spriteObject), opacity, duration);
}

Routine Actions::ActionWrong(Ref<Component> host, Ref<SceneObject> object) {
  struct Turn {
    float degrees;
    float seconds;
  };
  // The angles are absolute, so the object ends at 0 whatever its rotation was. Each turn averages
  // 150 degrees a second: 15 in 0.1 s, then 30 in 0.2 s.
  static constexpr Turn kTurns[] = {{15, 0.1f}, {-15, 0.2f}, {15, 0.2f}, {0, 0.1f}};

  if (!object) co_await NextFrame();
  for (const Turn turn : kTurns) {
    // The turn runs separately on the host while this routine waits for the same time, so the host
    // must live through all four turns.
    host->Run(RotateOverSeconds(object, turn.degrees, turn.seconds));
    co_await Seconds(turn.seconds);
  }
}

}  // namespace CommonDragAndDropSystem
