#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace Korrelo::Physics {

// These search the enabled colliders of active objects, and answer in stable order.
Collider* FirstColliderAt(Vec2 point);
std::vector<Collider*> CollidersAt(Vec2 point);
// Those that a circle touches.
std::vector<Collider*> CollidersWithin(Vec2 center, float radius);

// For the frame loop, at every fixed step. It costs nothing while there is no body.
void Step(float seconds);

}  // namespace Korrelo::Physics
