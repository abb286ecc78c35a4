#pragma once

#include "engine/render/sprite_renderer.h"

namespace Korrelo::Lumeta {

// The speech bubble that shows the part wanted next.
class BubbleViewSpriteRenderer : public Component {
 public:
  // Its object grows and shrinks, and carries the inner item along.
  Ref<SpriteRenderer> _bubble;
  Ref<SpriteRenderer> _innerBubbleItem;
  float _scaleDuration = 0.35f;
  Vec2 _bubbleObjectFinalScale{1, 1};

  Routine ShowBubble(Sprite sprite, float delay);
  void HideSprite();
  void HideBubble() { HideSprite(); }
  static void ChangeSprite(SpriteRenderer& renderer, Sprite sprite);
  // To `finalScale`, or else to nothing.
  void ScaleInnerBubbleObject(SceneObject& object, float duration, bool scaleUp, Vec2 finalScale);
};

}  // namespace Korrelo::Lumeta
