/*
 * Answers taps with a skeleton animation, a jump or a change of sprite, each with an optional
 * sound. In TapAnimation, Play sets _isBehaviourActive and Rearm clears it, called by the
 * completion event, the check in OnUpdate, the fish's timer or a new enabling. TapFlower has a
 * flag of the same kind, which the end of the jump clears.
 */
#include "app/widgets/tap_props.h"

#include "app/sound/sfx_controller.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kFishRestSeconds = 1.5f;

void PlayUnlessBlank(const std::string& effect) {
  if (effect.find_first_not_of(" \t\r\n") != std::string::npos) SFXController::PlaySFX(effect);
}

}  // namespace

void TapAnimation::OnCreate() { TakeSkeleton(); }

void TapAnimation::OnEnable() {
  TakeSkeleton();
  Rearm();
}

// The idle cycle may cut the tap animation short, and then its completion never comes.
void TapAnimation::OnUpdate() {
  if (_isBehaviourActive && _skeletonAnimation->CurrentName() != _tapAnimationName) Rearm();
}

void TapAnimation::TakeSkeleton() {
  _skeletonAnimation = (_target ? *_target : Object()).Require<Skeleton>();
  // Reached at creation and at each enabling, so a second cycle must not start beside a running
  // one.
  if (!_idleCycle.IsRunning()) _idleCycle = Run(IdleCycle());
}

// With a delay of 3, idle starts at 0 seconds, the final animation is queued at 3, and idle starts
// again at 6.
Routine TapAnimation::IdleCycle() {
  while (_skeletonAnimation) {
    _skeletonAnimation->Loop(_idleAnimationName);
    co_await Seconds(_animationsDelay);
    // Checked again, since the skeleton may have gone during the wait.
    if (!_skeletonAnimation) break;
    const float delay = _skeletonAnimation->Current()->duration;
    _skeletonAnimation->Queue(_finalAnimationName, /*loop=*/false, /*track=*/0, delay);
    co_await Seconds(_animationsDelay);
  }
}

void TapAnimation::Play() {
  if (_isBehaviourActive) return;
  _isBehaviourActive = true;
  PlayUnlessBlank(_sound);
  _skeletonAnimation->Play(_tapAnimationName);
  _skeletonAnimation->completed.Subscribe(
      *this, [this](const AnimationEntry& entry) { OnAnimationComplete(entry); });
  Run(TurnOnTap());
}

Task<> TapAnimation::TurnOnTap() {
  if (!_isFish) co_return;
  co_await Seconds(kFishRestSeconds);
  Rearm();
}

void TapAnimation::OnAnimationComplete(const AnimationEntry& entry) {
  // Other animations on the skeleton may complete too, and they must not end the tap.
  if (entry.name == _tapAnimationName) Rearm();
}

void TapAnimation::Rearm() {
  // Pairs with the Subscribe in Play; without it, handlers would pile up from tap to tap.
  if (_skeletonAnimation) _skeletonAnimation->completed.Unsubscribe(*this);
  _isBehaviourActive = false;
}

void TapFlower::PlayJump(SceneObject& target) {
  if (_isBehaviourActive) return;
  _isBehaviourActive = true;
  PlayUnlessBlank(sfxOnClickName);
  // The destination is the target's present position, so it lands where it took off.
  Run(Tween::JumpLocal(target, target.LocalPosition(), _jumpPower, /*hops=*/1, _jumpDuration)
          .Eased(_ease)
          .OnComplete([this] { _isBehaviourActive = false; }));
}

void LampClick::OnCreate() {
  if (!_spriteRenderer) _spriteRenderer = Object().Get<SpriteRenderer>();
}

void LampClick::ChangeSprite() {
  PlayUnlessBlank(_sfxOnClickName);
  // The flag is read before it is flipped: from false, the first tap shows _newSprite and the
  // second _oldSprite.
  _spriteRenderer->SetSprite(_isChanged ? _oldSprite : _newSprite);
  _isChanged = !_isChanged;
}

}  // namespace Korrelo::Lumeta
