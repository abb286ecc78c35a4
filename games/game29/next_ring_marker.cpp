/*
 * Fades the marker in while its ring has a drop slot and is not installed, and out otherwise. A
 * full fade takes 1 / 2.5 = 0.4 seconds, whatever the frame rate.
 */
#include "games/game29/next_ring_marker.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Korrelo::Lumeta::Game29 {

void NextRingMarker::OnLateUpdate() {
  constexpr float kFadesPerSecond = 2.5f;

  const bool isAwaited = !ring->slotObjects.empty() && !ring->IsInstalled();
  const float step = (isAwaited ? 1 : -1) * kFadesPerSecond * Time::Delta();
  _strength = std::clamp(_strength + step, 0.0f, 1.0f);
  for (const auto& [sprite, fullAlpha] : layers) sprite->SetAlpha(_strength * fullAlpha);
}

}  // namespace Korrelo::Lumeta::Game29
