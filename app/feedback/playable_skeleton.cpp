/*
 * Loops an idle animation and, on a tap, plays an action once before going back to it.
 */
#include "app/feedback/playable_skeleton.h"

#include "app/ui_kit/sound_player.h"
#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton.h"

namespace Korrelo::Lumeta {

void PlayableSkeleton::OnStart() {
  if (!Object().Get<Collider>()) Object().Add<BoxCollider>();
  Object().Require<Collider>().solid = false;
  _skeletonAnimation = Object().Require<Skeleton>();
  PlayIdle();
}

void PlayableSkeleton::PlayIdle() {
  if (_idleKey.empty()) {
    _skeletonAnimation->Stop();
  } else {
    _skeletonAnimation->Loop(_idleKey);
  }
}

void PlayableSkeleton::OnPointerClick(const PointerEvent&) {
  // Taps during the action are dropped, and so are those that come before OnStart has found the
  // skeleton.
  if (_isPlaying || !_skeletonAnimation) return;
  PlayTapSound();
  _isPlaying = true;
  _skeletonAnimation->Play(_actionKey);
  // Each accepted tap subscribes anew, so the handler removes itself once the action is over.
  // Completions of other animations are passed over by name.
  _skeletonAnimation->completed.Subscribe(*this, [this](const AnimationEntry& entry) {
    if (entry.name != _actionKey) return;
    _skeletonAnimation->completed.Unsubscribe(*this);
    _isPlaying = false;
    PlayIdle();
  });
}

void PlayableSkeleton::PlayTapSound() {
  if (_soundTap) Object().Require<SoundPlayer>().PlayClickSound();
}

}  // namespace Korrelo::Lumeta
