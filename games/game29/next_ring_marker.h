#pragma once

#include "gameplay/drag_drop/common_draggable_element.h"

namespace Korrelo::Lumeta::Game29 {

// Shows a pale likeness of a ring in its place, for as long as its pyramid is waiting for it.
class NextRingMarker : public Component {
 public:
  struct Layer {
    Ref<SpriteRenderer> sprite;
    float fullAlpha;
  };

  Ref<CommonDraggableElement> ring;
  std::vector<Layer> layers;

 private:
  void OnLateUpdate() override;

  float _strength = 0;
};

}  // namespace Korrelo::Lumeta::Game29
