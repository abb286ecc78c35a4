#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/shape.h"

class b2Body;
class b2World;

namespace Korrelo {

class Body;
class SceneObject;

// Box2D's copy of the bodies and walls. The scene is the truth: before each step the copy is
// brought up to date, and after it the dynamic bodies' objects are moved.
class Simulation {
 public:
  Simulation();
  ~Simulation();

  void Step(float seconds);

 private:
  struct Twin {
    Ref<SceneObject> object;
    Ref<Body> body;  // Empty for a wall.
    b2Body* copy = nullptr;
    std::vector<Shape> shapes;
    // The object's pose after the previous step. If it differs now, code has moved the object.
    Vec2 position;
    float rotation = 0;
    bool seen = false;
  };

  void Update(SceneObject& object, Body* body);
  Twin& TwinOf(SceneObject& object);
  void WriteBack(Twin& twin);

  std::unique_ptr<b2World> _world;
  std::vector<Twin> _twins;
  bool _disturbed = false;  // Sleeping bodies may have lost what they lay on.
};

}  // namespace Korrelo
