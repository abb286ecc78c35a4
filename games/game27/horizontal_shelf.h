#pragma once

#include <vector>

#include "gameplay/shelf/sliding_shelf.h"
#include "games/game27/audio_controller.h"

namespace Korrelo::Lumeta {

// Its row is centred on the board. New items take as long to reach their places as they waited.
class HorizontalShelf : public SlidingShelf {
 public:
  float _paddingRight = 0;
  Ref<Game27::AudioController> _audioController;

  // The others close up.
  void RemoveFromShelf(CommonDraggableElement& element, float duration);
  void PlaceItemsUnderShelf(float duration);
  void PlaceObjectsOnShelf(const std::vector<Ref<SpriteRenderer>>& sprites, float duration);

 private:
  void LayOutNewItems(float delayWaited) override { PlaceItemsUnderShelf(delayWaited); }
  void OnSlidingIn() override { _audioController->PlayShelfSound(); }
};

}  // namespace Korrelo::Lumeta
