#pragma once

#include <vector>

#include "gameplay/runner/draggable.h"

namespace Korrelo::Lumeta {

struct ShadowData {
  // Matched by name.
  Sprite originalSprite;
  Sprite shadowSprite;
  // From the item.
  Vec2 offset;
};

// Beside a Draggable: gives it the shadow of its picture, which folds away while it is held.
class DraggableShadowController final : public Component {
 public:
  std::vector<ShadowData> shadows;

  void OnDraggableGrabbed(Draggable& draggable) { ScaleShadowOf(draggable, 0); }
  void OnDraggableDropped(Draggable& draggable) { ScaleShadowOf(draggable, 1); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void ScaleShadowOf(const Draggable& draggable, float scale);

  Ref<SceneObject> _shadowObj;
  Ref<Draggable> _draggable;
  Ref<SpriteRenderer> _spriteRenderer;
};

}  // namespace Korrelo::Lumeta
