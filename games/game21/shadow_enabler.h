#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"

namespace Korrelo::Lumeta {

// The shadows that a piece casts once it lies on the board.
class ShadowEnabler : public Component {
 public:
  std::vector<Ref<SpriteRenderer>> _shadows;
  float _shadowAppearDuration = 0.3f;

  Routine DelayTurnOnShadows(float delay);
  void TurnShadows(float delay) { Run(DelayTurnOnShadows(delay)); }
};

}  // namespace Korrelo::Lumeta
