/*
 * Mirrors the scene in a Box2D world, with one twin for each object that has a body or a solid
 * collider. A step brings the twins up to date, destroys those whose object no longer calls for
 * one, lets Box2D advance and writes the results back. Twins last from step to step, so fixtures
 * are rebuilt only when the shapes differ, and `_disturbed` collects the changes that must wake
 * sleeping bodies.
 */
#include "engine/physics/simulation.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/scene_object.h"
#include "platform/base/faults.h"

namespace Korrelo {
namespace {

constexpr float kGravity = -9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D cannot handle a shape thinner than this, in units.
constexpr float kThinnest = 0.02f;

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

bool IsThick(const Shape& shape) {
  if (shape.IsCircle()) return shape.radius * 2 >= kThinnest;
  if (shape.points.size() < 3) return false;
  float twiceTheArea = 0;
  Vec2 previous = shape.points.back();
  for (const Vec2& point : shape.points) {
    twiceTheArea += previous.x * point.y - previous.y * point.x;
    previous = point;
  }
  // Compares the area with that of a strip as long as the diagonal. A box of 4 by 0.01 has an area
  // of 0.04, less than 4 * 0.02, and is left out. The absolute value lets corners run either way
  // round.
  return std::abs(twiceTheArea) / 2 > kThinnest * Length(shape.Bounds().Size());
}

// Scaled, but neither turned nor moved: Box2D does that.
std::vector<Shape> ShapesOf(SceneObject& object, bool hasBody) {
  const Affine scale = Affine::From({}, 0, object.WorldScale());
  std::vector<Shape> shapes;
  for (const auto& component : object.Components()) {
    const auto* collider = ComponentCast<const Collider>(component.get());
    if (!collider || !collider->IsActiveAndEnabled() || !(hasBody || collider->solid)) continue;
    Shape shape = collider->LocalShape().Mapped(scale);
    // SetShapes copies the corners into an array of just this length.
    if (shape.points.size() > b2_maxPolygonVertices) {
      ReportFaultOnce("The polygon of " + object.Name() + " has too many corners to be solid");
    } else if (IsThick(shape)) {
      shapes.push_back(std::move(shape));
    }
  }
  return shapes;
}

void SetShapes(b2Body& copy, const std::vector<Shape>& shapes, const Body* body) {
  while (b2Fixture* fixture = copy.GetFixtureList()) copy.DestroyFixture(fixture);

  for (const Shape& shape : shapes) {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2FixtureDef fixture;
    if (shape.IsCircle()) {
      circle.m_p = ToBox2d(shape.points[0]);
      circle.m_radius = shape.radius;
      fixture.shape = &circle;
    } else {
      b2Vec2 corners[b2_maxPolygonVertices];
      std::ranges::transform(shape.points, corners, ToBox2d);
      polygon.Set(corners, static_cast<int>(shape.points.size()));
      fixture.shape = &polygon;
    }
    fixture.density = 1;
    fixture.friction = body ? body->friction : Body::kUsualFriction;
    fixture.restitution = body ? body->bounciness : 0;
    // Box2D clones the shape, so the locals may go.
    copy.CreateFixture(&fixture);
  }
}

}  // namespace

Simulation::Simulation() : _world(std::make_unique<b2World>(b2Vec2(0, kGravity))) {}
// Defined here, where b2World is a complete type; the header only declares it.
Simulation::~Simulation() = default;

void Simulation::Step(float seconds) {
  for (Twin& twin : _twins) twin.seen = false;
  // Bodies go first, so that an object with both a body and a solid collider is not then updated
  // as a wall. The same `seen` test spares an object with several solid colliders a second update.
  for (Body* body : Body::All()) Update(body->Object(), body);
  for (Collider* collider : Collider::All()) {
    if (collider->solid && !TwinOf(collider->Object()).seen) Update(collider->Object(), nullptr);
  }
  for (const Twin& twin : _twins) {
    if (twin.seen) continue;
    // Must come before the erasure, which drops the twin's pointer to the Box2D body.
    _world->DestroyBody(twin.copy);
    _disturbed = true;
  }
  std::erase_if(_twins, [](const Twin& twin) { return !twin.seen; });

  if (std::exchange(_disturbed, false)) {
    // Box2D does not move a sleeping body, so one whose floor has gone would hang in the air.
    for (const Twin& twin : _twins) twin.copy->SetAwake(true);
  }
  _world->Step(seconds, kVelocityIterations, kPositionIterations);
  for (Twin& twin : _twins) WriteBack(twin);
}

Simulation::Twin& Simulation::TwinOf(SceneObject& object) {
  for (Twin& twin : _twins) {
    if (twin.object.Get() == &object) return twin;
  }
  // A new twin has no shapes and lies at the origin, unturned, so the comparisons in Update bring
  // in whatever differs from that.
  const b2BodyDef atTheOrigin;
  // Adding may move the other twins in memory, so a reference from an earlier call must not be
  // kept across this one.
  return _twins.emplace_back(Twin{.object = object, .copy = _world->CreateBody(&atTheOrigin)});
}

void Simulation::Update(SceneObject& object, Body* body) {
  Twin& twin = TwinOf(object);
  b2Body& copy = *twin.copy;
  twin.seen = true;
  twin.body = body;

  // An exact comparison will do, since WriteBack stored what these same getters returned.
  if (twin.position != object.Position() || twin.rotation != object.Rotation()) {
    copy.SetTransform(ToBox2d(object.Position()), ToRadians(object.Rotation()));
    _disturbed = true;
  }
  if (std::vector<Shape> shapes = ShapesOf(object, body); shapes != twin.shapes) {
    SetShapes(copy, shapes, body);
    twin.shapes = std::move(shapes);
    _disturbed = true;
  }

  // One that has no shape yet, as before it grows in, would fall through the floor.
  const bool falls = body && body->kind == Body::Kind::Dynamic && !twin.shapes.empty();
  // A body that does not fall is kinematic with zero velocity, so Box2D leaves it where the object
  // is. Without a body it is a wall.
  copy.SetType(falls ? b2_dynamicBody : body ? b2_kinematicBody : b2_staticBody);
  if (!body) return;
  copy.SetLinearVelocity(ToBox2d(falls ? body->velocity : Vec2()));
  copy.SetAngularVelocity(falls ? ToRadians(body->spin) : 0);
  copy.SetGravityScale(body->gravityScale);
  copy.SetAngularDamping(body->spinDamping);
  copy.SetFixedRotation(body->fixedRotation);
}

void Simulation::WriteBack(Twin& twin) {
  // Still there: the twin was seen earlier in this step.
  SceneObject& object = *twin.object;
  const b2Body& copy = *twin.copy;
  if (copy.GetType() == b2_dynamicBody) {
    object.SetPosition(FromBox2d(copy.GetPosition()));
    // Box2D's angle keeps growing as a body rolls, so it is folded into one turn: 370 degrees
    // becomes 10.
    object.SetRotation(DeltaAngle(0, ToDegrees(copy.GetAngle())));
  }
  if (twin.body) {
    twin.body->velocity = FromBox2d(copy.GetLinearVelocity());
    twin.body->spin = ToDegrees(copy.GetAngularVelocity());
  }
  // Read from the object and not from Box2D, so that rounding on the way cannot pass for a move by
  // code in the next step.
  twin.position = object.Position();
  twin.rotation = object.Rotation();
}

}  // namespace Korrelo
