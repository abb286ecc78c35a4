#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/ui/image.h"

namespace Korrelo::Lumeta {

class Game19Controller;

// The speech bubble. It opens before the picture in it grows, and closes after that has shrunk.
class BubbleViewImage : public Component {
 public:
  Ref<Image> _bubble;
  Ref<Image> _innerBubbleItem;
  // Of each of the two, in seconds.
  float _scaleDuration = 0.22f;
  Vec2 _bubbleObjectFinalScale{1, 1};
  Vec2 _innerBubbleObjectFinalScale{1, 1};
  // The picture is shown at its own size.
  bool _isSetNative = true;
  // Optional.
  AudioClip _bubbleAppear;

  Routine ShowBubble(Sprite sprite, float delay);
  void HideSprite();
  void HideBubble() { HideSprite(); }
  void ChangeSprite(Image& image, Sprite sprite);
  void ScaleInnerBubbleObject(SceneObject& object, float duration, bool scaleUp, Vec2 finalScale,
                              float delay);
  float GetScaleDuration() const { return _scaleDuration; }

 private:
  Routine ScaleInnerBubbleObjectEnumerator(Ref<SceneObject> object, float duration, bool scaleUp,
                                           Vec2 finalScale, float delay);
};

// A plainer bubble, which opens and closes in one go and has its own pictures for the steps.
class BubbleController : public Component {
 public:
  Ref<Game19Controller> game19Controller;
  Ref<Image> bubble;
  Ref<Image> neededIngredient;
  // By step.
  std::vector<Sprite> ingredients;
  std::vector<Sprite> burgerIngredients;
  float scaleDuration = 0.25f;

  void ShowIngredient(bool isPizza);
  void ChangeSprite(Image& image, Sprite sprite);
  void HideIngredient() { HideSprite(); }
  void HideSprite() { ScaleIngredient(bubble->Object(), scaleDuration, /*scaleUp=*/false); }
  void ScaleIngredient(SceneObject& object, float duration, bool scaleUp);
};

}  // namespace Korrelo::Lumeta
