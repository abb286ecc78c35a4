#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"
#include "platform/base/color.h"

namespace Korrelo {
class SpriteRenderer;
}

namespace Korrelo::Lumeta {

// A setter passes over the kinds of component that the object lacks. With `recursively` it reaches
// the active objects below it too.
struct SceneObjectExtension {
  static void SetColor(SceneObject& object, Color color, bool recursively = false);
  static void SetImageColor(SceneObject& object, Color color, bool recursively = false);
  static void SetSpriteRendererColor(SceneObject& object, Color color, bool recursively = false);
  static void SetSkeletonGraphicColor(SceneObject& object, Color color, bool recursively = false);

  static void SetOpacity(SceneObject& object, float opacity, bool recursively = false);
  static void SetImageOpacity(SceneObject& object, float opacity, bool recursively = false);
  static void SetSpriteRendererOpacity(SceneObject& object, float opacity,
                                       bool recursively = false);
  static void SetSkeletonGraphicOpacity(SceneObject& object, float opacity,
                                        bool recursively = false);
  static void SetSkeletonAnimationOpacity(SceneObject& object, float opacity,
                                          bool recursively = false);

  static bool IsSortingLayerValid(std::string_view layer);
  // A layer that does not exist changes nothing.
  static void SetSortingLayer(SceneObject& object, std::string_view layer,
                              bool recursively = false);
  static void SetOrderInLayer(SceneObject& object, int order, bool recursively = false);
  static void SetSortingLayerAndOrderInLayer(SceneObject& object, std::string_view layer, int order,
                                             bool recursively = false);

  static void SetScale2D(SceneObject& object, float x, float y) { object.SetScale({x, y}); }
  static void SetScale2D(SceneObject& object, float scale) { object.SetScale(scale); }
  static void SetScaleX2D(SceneObject& object, float x) { object.SetScale({x, object.Scale().y}); }
  static void SetScaleY2D(SceneObject& object, float y) { object.SetScale({object.Scale().x, y}); }
  static float GetScaleX2D(const SceneObject& object) { return object.Scale().x; }
  static float GetScaleY2D(const SceneObject& object) { return object.Scale().y; }

  static void SetRotation2D(SceneObject& object, float angle) { object.SetRotation(angle); }
  // In the world, from 0 up to 360.
  static float GetRotation2D(const SceneObject& object);

  // Of its UI rectangle. Without one nothing is set, and the size is zero.
  static void SetSize2D(SceneObject& object, float width, float height);
  static void SetWidth2D(SceneObject& object, float width);
  static void SetHeight2D(SceneObject& object, float height);
  static Vec2 GetSize2D(const SceneObject& object);
  static float GetWidth2D(const SceneObject& object) { return GetSize2D(object).x; }
  static float GetHeight2D(const SceneObject& object) { return GetSize2D(object).y; }

  static SpriteRenderer* GetSpriteRenderer(const SceneObject& object);

  // The position is in world units from the screen's bottom left corner.
  static void SetToWorldPosition(SceneObject& object, Vec2 position);
  static void SetToWorldPosition(SceneObject& object, Vec2 position, float depth);
  static void SetToWorldPosition(SceneObject& object, float x, float y);
};

}  // namespace Korrelo::Lumeta
