#pragma once

#include <vector>

#include "engine/input/event_system.h"

namespace Korrelo {
class Collider;
}

namespace Korrelo::Lumeta {

struct RecentTouchOptions {
  // A new finger takes over only when it lands on something touchable, so a palm that comes down on
  // the backdrop leaves a drag alone.
  bool onlyOnTargets = false;
  // A new finger on one of these never takes over.
  std::vector<Ref<Collider>> exceptions;
};

// Adds the object "EventSystem", which follows the finger that landed last. For colliders to be
// touchable, the camera needs a ColliderRaycaster as well.
EventSystem& AddRecentTouchEventSystem(Scene& scene, RecentTouchOptions options = {});

}  // namespace Korrelo::Lumeta
