#pragma once

#include "engine/ui/placement.h"

namespace Korrelo {

// The same place seen in a mirror: left and right change places, up and down stay.
constexpr Placement Mirrored(Placement place) {
  const float left = place.anchorMin.x;
  place.anchorMin.x = 1 - place.anchorMax.x;
  place.anchorMax.x = 1 - left;
  place.pivot.x = 1 - place.pivot.x;
  place.position.x = -place.position.x;
  return place;
}

constexpr Padding Mirrored(Padding padding) {
  return {padding.right, padding.left, padding.top, padding.bottom};
}

}  // namespace Korrelo
