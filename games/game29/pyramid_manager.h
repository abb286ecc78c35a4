#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/kit/milliseconds.h"

namespace Korrelo::Lumeta {

// A pyramid's own pictures of its rings, which take over from the rings that the child brings.
class Game29PyramidManager : public Component {
 public:
  // A ring in two halves, with the pole between them.
  struct Item {
    // The front half.
    Ref<SpriteRenderer> _topPart;
    // The back half: a child of the front one, so that it swells with it.
    Ref<SpriteRenderer> _bottomPart;

    void FadeItem(float alpha, float duration) const;
    // Out and back within the duration.
    void AnimScaleBubble(float factor, float duration) const;
  };

  // Bottom to top.
  std::vector<Item> items;
  float _itemsBubblingDelay = 0.1f;
  float _bubblingScaleFactor = 1.1f;
  float _bubblingDuration = 0.5f;
  float _delayBeforeFinalScaling = 0.5f;
  AudioClip _itemPumpSound;

  // Shows the next picture. After the last one the pyramid swells.
  Task<> LoadItem(float fadeDuration);
  // From the top ring down.
  Task<> AnimateScaling();
  static int ConvertFloatToIntMs(float seconds) { return ToMilliseconds(seconds); }

 private:
  void OnStart() override;

  int loadedItems = 0;
};

}  // namespace Korrelo::Lumeta
