#pragma once

#include <string>
#include <vector>

#include "engine/input/handlers.h"
#include "engine/skeleton/skeleton.h"
#include "gameplay/characters/animation_view.h"
#include "games/game27/audio_controller.h"

namespace Korrelo::Lumeta {

class Game27Controller;

// Each is named as the animation that shows it.
enum class AnimalBathAnimations { idle, tap, right, wrong, fun, jump, bubbles, duck, foam };

// One bear. It sits until it has had its shower, and stands from then on. Delays are in seconds.
class AnimalAnimationController : public Component {
 public:
  Ref<Skeleton> _skeletonAnimation;
  Ref<AnimationView> _animationView;
  Ref<Game27Controller> _game27Controller;
  Ref<Game27::AudioController> _audioController;
  // What the bear does when an iteration is complete, by iteration.
  std::vector<AnimationRef> _animationClips;
  AnimationRef _tap;
  AnimationRef _tapStand;
  // Of the animations of a standing bear, and of a swimming duck.
  std::string _suffex = "-stand";
  std::string _duckSuffex = "-swim";

  void PlayActionAnimation(int iteration);
  void PlayTapAnimation(float delay);
  void PlayRightAnimation(float delay);
  void PlayWrongAnimation(float delay);
  void PlayJumpAnimation(float delay);
  void PlayFunAnimation();
  // These three have tracks of their own, over whatever the bear does.
  void PlayBubbleAnimation();
  void PlayDuckAnimation(float delay, bool loop);
  void PlayFoamAnimation(float delay, bool loop);

  Skeleton& GetSkeletonAnimation() const { return *_skeletonAnimation; }
  bool GetAnimatingStatus() const { return _isAnimating; }
  void SetStatusToAnimation(bool isAnimating) { _isAnimating = isAnimating; }
  void SetMainStatus(bool isPlaying) { _isMainPlaying = isPlaying; }
  Routine SetTappableStatusToFalse(float seconds);
  Routine SetMainStatusToFalse(float seconds);

  static float GetDuration(const AnimationRef& clip) { return clip.Duration(); }
  static float GetCharacterAnimationDuration(const AnimationRef& clip) { return GetDuration(clip); }
  float GetActionDuration(int iteration) const {
    return GetDuration(_animationClips.at(iteration));
  }
  float GetCharacterTapAnimationDuration() const { return GetDuration(_tap); }
  float GetCharacterTapStandAnimationDuration() const { return GetDuration(_tapStand); }

 private:
  void OnStart() override;
  bool IsStanding() const;
  std::string InPosture(AnimalBathAnimations animation) const;
  void PlayThenIdle(std::string animation, float delay);
  void PlayOnTrack(int track, std::string animation, bool loop, float delay);
  void RefuseTapsFor(float seconds);

  bool _isAnimating = false;
  RunHandle _tapRefusal;
  // One of `_animationClips` is playing.
  bool _isMainPlaying = false;
};

class TapAnimal : public Component, public PointerDownHandler {
 public:
  Ref<AnimalAnimationController> _animalAnimationController;

  void OnPointerDown(const PointerEvent& event) override;
};

}  // namespace Korrelo::Lumeta
