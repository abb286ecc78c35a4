/*
 * Runs a prop's reaction to a tap. The base class turns away overlapping plays and makes the
 * sounds, while each subclass only builds a ClickBehaviour from its settings. The behaviour must
 * raise Completed, or Play stays blocked.
 */
#include "gameplay/props/neutral_objects.h"

#include "app/sound/sfx_controller.h"
#include "gameplay/props/prop_motions.h"

namespace Korrelo::Lumeta {

void NeutralObject::ValidateSettings() {
  if (!target) target = Object();
  _isBehaviourActive = false;
  // The behaviour gets its settings as they are now; the sound names are read at each play
  // instead.
  _clickBehaviour = CreateBehaviour();
  _clickBehaviour->Completed.Subscribe(*this, [this] { _isBehaviourActive = false; });
}

void NeutralObject::Play() {
  if (!_isBehaviourActive) StartClickBehaviour();
}

void NeutralObject::StartClickBehaviour() {
  if (!_clickBehaviour) ValidateSettings();
  // Set before the behaviour plays, because one such as SpriteChangingBehaviour completes within
  // its Play, and the flag would then stay set.
  _isBehaviourActive = true;
  PropMotions::PlaySound(sfxOnClickName);
  if (clickClip) SFXController::PlaySFX(clickClip);
  _clickBehaviour->Play(*target);
}

std::unique_ptr<ClickBehaviour> JumpingObject::CreateBehaviour() {
  return std::make_unique<JumpBehaviour>(ease, jumpDuration, jumpPower);
}

std::unique_ptr<ClickBehaviour> SqueezeObject::CreateBehaviour() {
  return std::make_unique<SqueezeBehaviour>(ease, squeezeDuration, squeezePower);
}

std::unique_ptr<ClickBehaviour> MovingRotatingObject::CreateBehaviour() {
  return std::make_unique<MoveRotateBehaviour>(ease, animationDuration, movementDirection,
                                               rotationAxisCenter, zRotation);
}

std::unique_ptr<ClickBehaviour> SpriteChangingObject::CreateBehaviour() {
  return std::make_unique<SpriteChangingBehaviour>(target->Require<SpriteRenderer>(),
                                                   spriteToChange);
}

}  // namespace Korrelo::Lumeta
