#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Korrelo {

// Makes its object fall, roll and rest against other bodies and solid colliders, in the shape of
// the object's own enabled colliders. Code may move, turn or scale the object at any time: the body
// goes on from there.
class Body : public Component {
 public:
  enum class Kind {
    Dynamic,
    Kinematic,  // Moved by code alone. Dynamic bodies make way for it.
  };

  static constexpr float kUsualFriction = 0.4f;  // Walls have it too.

  // The enabled ones of active objects, in stable order.
  static const std::vector<Body*>& All();

  // A step as a kinematic body sets both to zero.
  Vec2 velocity;   // Units a second.
  float spin = 0;  // Degrees a second.

  Kind kind = Kind::Dynamic;
  float gravityScale = 1;  // Of 9.81 units a second squared, downwards.
  float friction = kUsualFriction;
  float bounciness = 0;
  float spinDamping = 0.05f;
  bool fixedRotation = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Korrelo
