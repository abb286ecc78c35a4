#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

struct TransformExtension {
  static std::vector<Ref<SceneObject>> GetAllChildren(const SceneObject& object);
  static void SetItemsColliderEnabled(const std::vector<Ref<SceneObject>>& items, bool enabled);
  // Does nothing to an object without a collider.
  static void SetColliderEnabled(SceneObject& object, bool enabled);

  // These two throw when the object is destroyed under way.

  // To either side and back in four times the duration, on top of any other rotation.
  static Task<> DoShake(Ref<SceneObject> object, std::function<void(SceneObject&)> onComplete,
                        int rotation, float duration);
  // Swells while it turns. The task ends as it begins to shrink again, and it stays turned.
  static Task<> DoReflection(Ref<SceneObject> object, float restScale, float addedScale,
                             float rotation, float duration);

  static Vec2 ConvertScreenToWorld(Vec2 screenPosition);
  // For a drag: the delta taken at the press keeps the grip where it was.
  static Vec2 GetTouchDeltaPosition(const SceneObject& object, Vec2 screenPosition);
  static void MoveToPosition(SceneObject& object, Vec2 screenPosition, Vec2 delta);
};

}  // namespace Korrelo::Lumeta
