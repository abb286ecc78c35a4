/*
 * Shakes, turns and drags scene objects, and switches their colliders. The two coroutines chain
 * tweens, so that a leg starts once the one before it has ended, and they hold the object by Ref
 * across the waits. The drag helpers share one conversion that undoes the camera's view, so a
 * delta measured with one fits the other.
 */
#include "app/extensions/transform_extension.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {
namespace {

// Adds each frame's share to whatever the rotation is by then.
Tween TurnBy(SceneObject& object, float degrees, float seconds) {
  // Only the progress made since the last step is added. For 10 degrees, steps to 0.25 and then
  // 0.5 add 2.5 each, so a rotation made by something else in between is kept.
  const auto begin = [&object, degrees](bool) -> Tween::Apply {
    return [&object, degrees, done = 0.0f](float progress) mutable {
      object.SetLocalRotation(object.LocalRotation() + degrees * (progress - done));
      done = progress;
    };
  };
  return Tween::Custom(object, seconds, begin).Eased(Ease::Linear);
}

}  // namespace

std::vector<Ref<SceneObject>> TransformExtension::GetAllChildren(const SceneObject& object) {
  return object.ChildRefs();
}

void TransformExtension::SetItemsColliderEnabled(const std::vector<Ref<SceneObject>>& items,
                                                 bool enabled) {
  for (const auto& item : items) SetColliderEnabled(*item, enabled);
}

void TransformExtension::SetColliderEnabled(SceneObject& object, bool enabled) {
  if (auto* collider = object.Get<Collider>()) collider->SetEnabled(enabled);
}

Task<> TransformExtension::DoShake(Ref<SceneObject> object,
                                   std::function<void(SceneObject&)> onComplete, int rotation,
                                   float duration) {
  // With 10 degrees the legs are -10, +20 and -10, which add up to nothing. The middle one covers
  // twice the angle in twice the time, so the speed stays even.
  const auto degrees = static_cast<float>(rotation);
  co_await TurnBy(*object, -degrees, duration);
  co_await TurnBy(*object, 2 * degrees, 2 * duration);
  co_await TurnBy(*object, -degrees, duration);
  SceneObject& shaken = *object;
  if (onComplete) onComplete(shaken);
}

Task<> TransformExtension::DoReflection(Ref<SceneObject> object, float restScale, float addedScale,
                                        float rotation, float duration) {
  // Tweens still running would pull against the new scale and turn.
  KillTweens(*object);
  // Not awaited, so the turn goes on alongside the swelling.
  object->Run(Tween::Rotate(*object, rotation, duration));
  co_await Tween::Scale(*object, restScale + addedScale, duration);
  object->Run(Tween::Scale(*object, restScale, duration));
}

Vec2 TransformExtension::ConvertScreenToWorld(Vec2 screenPosition) {
  return Camera::MainView().Inverse().Apply(screenPosition);
}

Vec2 TransformExtension::GetTouchDeltaPosition(const SceneObject& object, Vec2 screenPosition) {
  return object.Position() - ConvertScreenToWorld(screenPosition);
}

void TransformExtension::MoveToPosition(SceneObject& object, Vec2 screenPosition, Vec2 delta) {
  object.SetPosition(delta + ConvertScreenToWorld(screenPosition));
  object.SetDepth(0);
}

}  // namespace Korrelo::Lumeta
