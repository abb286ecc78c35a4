/*
 * Swings an object on a temporary rig while it hops within that rig. The end of the swing takes
 * the object off the rig and lets the next press in.
 */
#include "gameplay/props/rotating_spoons.h"

#include "gameplay/props/prop_motions.h"

namespace Korrelo::Lumeta {

void RotatingSpoons::PlayJump(SceneObject& object) {
  if (std::exchange(_isBehaviourActive, true)) return;
  PropMotions::PlaySound(sfxOnClickName);
  // In this order, so that the hop turns with the rig.
  DoRotateAnimation(object);
  DoMoveAnimation(object);
}

void RotatingSpoons::DoRotateAnimation(SceneObject& object) {
  PrepareRig(object);
  Run(PropMotions::SwingOnRig(object, _zRotation, _animationDuration, _ease).OnComplete([this] {
    _isBehaviourActive = false;
  }));
}

// With a duration of 0.35 the hop ends after 0.35 seconds and the swing after 0.7, so the hop is
// over before the rig goes.
void RotatingSpoons::DoMoveAnimation(SceneObject& object) {
  Run(PropMotions::OutAndBack(object, _movementDirection, _animationDuration, _ease));
}

SceneObject& RotatingSpoons::PrepareRig(SceneObject& object) const {
  return PropMotions::HangOnRig(object, _rotationAxisCenter);
}

}  // namespace Korrelo::Lumeta
