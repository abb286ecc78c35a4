#pragma once

#include <string>

#include "engine/input/handlers.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace Korrelo::Lumeta {

// A press on its collider makes the target swing about a pivot while it hops. Presses are ignored
// meanwhile.
class RotatingSpoons : public Component, public PointerDownHandler {
 public:
  // Its own object when empty.
  Ref<SceneObject> _target;
  // A named sound effect; blank for none.
  std::string sfxOnClickName;
  Ease _ease = Ease::InOutSine;
  // Seconds for each way of the swing, and for the whole hop.
  float _animationDuration = 0.35f;
  Vec2 _movementDirection;
  // From the target to the point it turns about.
  Vec2 _rotationAxisCenter;
  float _zRotation = 0;

  void OnPointerDown(const PointerEvent&) override { PlayJump(_target ? *_target : Object()); }
  void PlayJump(SceneObject& object);
  void DoRotateAnimation(SceneObject& object);
  void DoMoveAnimation(SceneObject& object);
  SceneObject& PrepareRig(SceneObject& object) const;

 private:
  // Only the end of the swing clears it. A swing goes on while the component is disabled, and a
  // second one would hang the target on a rig that is about to go.
  bool _isBehaviourActive = false;
};

}  // namespace Korrelo::Lumeta
