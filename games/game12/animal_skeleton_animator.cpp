/*
 * Alternates a looping idle with a queued show-off animation for as long as the animal lives, and
 * plays the tap animation on the same skeleton when asked.
 */
#include "games/game12/animal_skeleton_animator.h"

#include "app/sound/sfx_controller.h"

namespace Korrelo::Lumeta {

void AnimalSkeletonBehaviour::Play(SceneObject&) {
  SFXController::PlaySFX(_tapAnimationName);
  _skeletonAnimation->Play(_tapAnimationName);
  // Subscribes on the first play only; a second subscription would raise Completed twice for one
  // ending.
  if (std::exchange(_isListening, true)) return;
  _skeletonAnimation->completed.Subscribe(*this,
                                          [this](const AnimationEntry&) { OnAnimationComplete(); });
}

void AnimalSkeletonAnimator::OnCreate() {
  // Has to come before the base class's OnCreate, as CreateBehaviour dereferences it.
  _skeletonAnimation = Object().Require<Skeleton>();
  Run(AnimationRoutine());
  NeutralObject::OnCreate();
}

std::unique_ptr<ClickBehaviour> AnimalSkeletonAnimator::CreateBehaviour() {
  return std::make_unique<AnimalSkeletonBehaviour>(_tapAnimationName, *_skeletonAnimation);
}

Routine AnimalSkeletonAnimator::AnimationRoutine() {
  // One round takes twice animationsDelay, so 6 seconds by default.
  while (true) {
    _skeletonAnimation->Loop(_idleAnimationName);
    co_await Seconds(animationsDelay);
    _skeletonAnimation->Queue(_finalAnimationName, /*loop=*/false, /*track=*/0,
                              /*delay=*/_skeletonAnimation->Current()->duration);
    co_await Seconds(animationsDelay);
  }
}

}  // namespace Korrelo::Lumeta
