/*
 * Finds colliders by measuring the distance to each enabled one, and owns the simulation that
 * moves the bodies.
 */
#include "engine/physics/physics.h"

#include <memory>

#include "engine/physics/body.h"
#include "engine/physics/simulation.h"

namespace Korrelo::Physics {

Collider* FirstColliderAt(Vec2 point) {
  const std::vector<Collider*> found = CollidersAt(point);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider*> CollidersAt(Vec2 point) { return CollidersWithin(point, 0); }

std::vector<Collider*> CollidersWithin(Vec2 center, float radius) {
  // A copy, so that the roster itself keeps its members; erasing from it preserves their order.
  std::vector<Collider*> found = Collider::All();
  std::erase_if(found, [=](const Collider* each) { return each->DistanceTo(center) > radius; });
  return found;
}

void Step(float seconds) {
  static std::unique_ptr<Simulation> simulation;
  if (Body::All().empty()) {
    // Without bodies the whole Box2D world goes, and the next body starts a new one.
    simulation.reset();
    return;
  }
  if (!simulation) simulation = std::make_unique<Simulation>();
  simulation->Step(seconds);
}

}  // namespace Korrelo::Physics
