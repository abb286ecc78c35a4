#pragma once

#include "gameplay/runner/draggable.h"

namespace Korrelo::Lumeta::Gameplay {

// When nothing has been picked up for a while, glides a hand from an item to its slot. For games 1
// to 15; times are in seconds.
class HintManager : public Component {
 public:
  // An object with a sprite.
  Ref<SceneObject> hintHand;
  float hintDelay = 5;
  // Units a second.
  float hintMoveSpeed = 3;
  float hintSmoothFadeTime = 1;

  void ResetHintHand();

 protected:
  void OnCreate() override { _handSR = hintHand->Require<SpriteRenderer>(); }
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { Draggable::DraggableGrabbed.Unsubscribe(*this); }

 private:
  Routine ActivityRoutine();
  Routine ShowRoutine();

  Ref<SpriteRenderer> _handSR;
  float _delay = 0;
};

}  // namespace Korrelo::Lumeta::Gameplay
