#pragma once

#include <utility>
#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace Korrelo {

// The area in which an object can be touched and found. It moves, turns and scales with the object.
class Collider : public Component {
 public:
  // The enabled ones of active objects, in stable order.
  static const std::vector<Collider*>& All();

  // In the object's own space.
  virtual Shape LocalShape() const = 0;

  // These are in the world, and answer for a disabled collider too.
  Shape WorldShape() const;
  Rect Bounds() const { return WorldShape().Bounds(); }
  float DistanceTo(Vec2 point) const { return WorldShape().DistanceTo(point); }
  bool Contains(Vec2 point) const { return DistanceTo(point) == 0; }

  // World units by which a finger may miss it. Only pointer events heed this.
  float touchMargin = 0;
  // A wall for bodies. The colliders on a body's own object need no such mark.
  bool solid = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // The box around what the object draws, in its own space.
  Rect DrawnBox() const;
};

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(Vec2 size, Vec2 offset = {}) : size(size), offset(offset) {}

  Shape LocalShape() const override;

  Vec2 size;  // While zero, the box fits the sprite that the object shows.
  Vec2 offset;
};

class CircleCollider : public Collider {
 public:
  CircleCollider() = default;
  explicit CircleCollider(float radius, Vec2 offset = {}) : radius(radius), offset(offset) {}

  Shape LocalShape() const override;

  float radius = 0;  // While zero, the circle spans the longer side of the object's sprite.
  Vec2 offset;
};

// Any outline that does not cross itself. On a body it must be convex, of eight corners at most.
class PolygonCollider : public Collider {
 public:
  PolygonCollider() = default;
  explicit PolygonCollider(std::vector<Vec2> points) : points(std::move(points)) {}

  Shape LocalShape() const override { return {.points = points}; }

  std::vector<Vec2> points;
};

}  // namespace Korrelo
