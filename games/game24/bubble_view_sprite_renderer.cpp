/*
 * Shows and hides the wish by tweening the bubble's scale between nothing and its final size; the
 * inner item is a renderer of its own, given a new sprite at each showing.
 */
#include "games/game24/bubble_view_sprite_renderer.h"

#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {

Routine BubbleViewSpriteRenderer::ShowBubble(Sprite sprite, float delay) {
  co_await Seconds(delay);
  ScaleInnerBubbleObject(_bubble->Object(), _scaleDuration, /*scaleUp=*/true,
                         _bubbleObjectFinalScale);
  ChangeSprite(*_innerBubbleItem, sprite);
}

void BubbleViewSpriteRenderer::HideSprite() {
  ScaleInnerBubbleObject(_bubble->Object(), _scaleDuration, /*scaleUp=*/false,
                         _bubbleObjectFinalScale);
}

void BubbleViewSpriteRenderer::ChangeSprite(SpriteRenderer& renderer, Sprite sprite) {
  renderer.SetSprite(std::move(sprite));
}

void BubbleViewSpriteRenderer::ScaleInnerBubbleObject(SceneObject& object, float duration,
                                                      bool scaleUp, Vec2 finalScale) {
  // Shrinking ignores finalScale: with {1, 1} it still ends at {0, 0}.
  Run(Tween::Scale(object, scaleUp ? finalScale : Vec2(0), duration));
}

}  // namespace Korrelo::Lumeta
