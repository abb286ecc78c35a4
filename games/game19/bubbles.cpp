/*
 * Shows and hides pictures in bubbles by scaling them. In the first class, delays put the two
 * parts in order: the bubble grows before its picture and shrinks after it. The second picks the
 * picture by the current iteration and scales only the bubble.
 */
#include "games/game19/bubbles.h"

#include "app/sound/common_audio_controller.h"
#include "engine/tween/tween.h"
#include "games/game19/game19.h"

namespace Korrelo::Lumeta {

Routine BubbleViewImage::ShowBubble(Sprite sprite, float delay) {
  co_await Seconds(delay);
  ChangeSprite(*_innerBubbleItem, std::move(sprite));
}

void BubbleViewImage::ChangeSprite(Image& image, Sprite sprite) {
  ScaleInnerBubbleObject(_bubble->Object(), _scaleDuration, true, _bubbleObjectFinalScale, 0);
  image.SetSprite(std::move(sprite));
  if (_isSetNative) image.SetNativeSize();
  // The delay equals the bubble's own duration: at 0.5, the bubble grows until 0.5 seconds and the
  // picture from then until 1.
  ScaleInnerBubbleObject(_innerBubbleItem->Object(), _scaleDuration, true,
                         _innerBubbleObjectFinalScale, _scaleDuration);
}

void BubbleViewImage::HideSprite() {
  ScaleInnerBubbleObject(_innerBubbleItem->Object(), _scaleDuration, false, {}, 0);
  ScaleInnerBubbleObject(_bubble->Object(), _scaleDuration, false, {}, _scaleDuration);
}

void BubbleViewImage::ScaleInnerBubbleObject(SceneObject& object, float duration, bool scaleUp,
                                             Vec2 finalScale, float delay) {
  Run(ScaleInnerBubbleObjectEnumerator(object, duration, scaleUp, finalScale, delay));
}

Routine BubbleViewImage::ScaleInnerBubbleObjectEnumerator(Ref<SceneObject> object, float duration,
                                                          bool scaleUp, Vec2 finalScale,
                                                          float delay) {
  // Played before the delay, so a part that waits is heard when it is asked for, not when it
  // moves.
  if (_bubbleAppear) CommonAudioController::PlaySound(_bubbleAppear);
  co_await Seconds(delay);
  // Shrinking ignores finalScale, which is why HideSprite can pass an empty one.
  Run(Tween::Scale(*object, scaleUp ? finalScale : Vec2(0), duration));
}

void BubbleController::ShowIngredient(bool isPizza) {
  const std::vector<Sprite>& steps = isPizza ? ingredients : burgerIngredients;
  // Iterations count from 1, so iteration 1 takes step 0; 0, or one past the list, makes at()
  // throw.
  ChangeSprite(*neededIngredient, steps.at(game19Controller->GetIteration() - 1));
}

void BubbleController::ChangeSprite(Image& image, Sprite sprite) {
  ScaleIngredient(bubble->Object(), scaleDuration, /*scaleUp=*/true);
  image.SetSprite(std::move(sprite));
  image.SetNativeSize();
}

void BubbleController::ScaleIngredient(SceneObject& object, float duration, bool scaleUp) {
  Run(Tween::Scale(object, scaleUp ? 1.0f : 0.0f, duration));
}

}  // namespace Korrelo::Lumeta
