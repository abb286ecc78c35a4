#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta::Game15 {

// Beside a basket's slot. Each fruit that has sunk in comes up again small, so the basket fills.
class BasketHeap final : public Component {
 private:
  void OnCreate() override;
  Routine AddToHeap(Sprite fruit);

  std::size_t _count = 0;
};

}  // namespace Korrelo::Lumeta::Game15
