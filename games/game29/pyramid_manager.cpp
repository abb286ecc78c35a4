/*
 * Hides the pictures of all rings at start, then fades in one for each call of LoadItem, counting
 * upwards through the list. The call that shows the last one also waits and sets off the closing
 * wave of swelling; further calls do nothing.
 */
#include "games/game29/pyramid_manager.h"

#include "app/sound/common_audio_controller.h"
#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {

void Game29PyramidManager::Item::FadeItem(float alpha, float duration) const {
  for (const auto& half : {_topPart, _bottomPart}) half->Run(Tween::Fade(*half, alpha, duration));
}

void Game29PyramidManager::Item::AnimScaleBubble(float factor, float duration) const {
  SceneObject& ring = _topPart->Object();
  // The present scale is the one it returns to, so a second call in mid-swell would keep a wrong
  // size.
  const float scale = ring.Scale().x;
  ring.Run(Sequence()
               .Append(Tween::Scale(ring, scale * factor, duration / 2))
               .Append(Tween::Scale(ring, scale, duration / 2)));
}

void Game29PyramidManager::OnStart() {
  for (const Item& item : items) {
    item._topPart->SetAlpha(0);
    item._bottomPart->SetAlpha(0);
  }
}

Task<> Game29PyramidManager::LoadItem(float fadeDuration) {
  if (loadedItems >= std::ssize(items)) co_return;
  items[loadedItems].FadeItem(1, fadeDuration);
  if (++loadedItems < std::ssize(items)) co_return;

  co_await WholeMilliseconds(fadeDuration);
  co_await WholeMilliseconds(_delayBeforeFinalScaling);
  Run(AnimateScaling());
}

Task<> Game29PyramidManager::AnimateScaling() {
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    item->AnimScaleBubble(_bubblingScaleFactor, _bubblingDuration);
    CommonAudioController::PlaySound(_itemPumpSound);
    // This is shorter than a swell, so the rings overlap: at 0.1 and 0.5 seconds, four rings start
    // at 0, 0.1, 0.2 and 0.3 and end by 0.8.
    co_await WholeMilliseconds(_itemsBubblingDelay);
  }
}

}  // namespace Korrelo::Lumeta
