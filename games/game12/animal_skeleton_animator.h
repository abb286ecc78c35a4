#pragma once

#include <string>

#include "engine/skeleton/skeleton.h"
#include "gameplay/props/neutral_objects.h"

namespace Korrelo::Lumeta {

// Plays an animation once, with the sound effect of the same name. Whichever animation completes
// next ends the reaction, since this one may be cut short.
class AnimalSkeletonBehaviour final : public ClickBehaviour {
 public:
  AnimalSkeletonBehaviour(std::string tapAnimationName, Skeleton& skeletonAnimation)
      : _tapAnimationName(std::move(tapAnimationName)), _skeletonAnimation(skeletonAnimation) {}

  void Play(SceneObject& target) override;
  void OnAnimationComplete() { Completed.Raise(); }

 private:
  std::string _tapAnimationName;
  Ref<Skeleton> _skeletonAnimation;
  bool _isListening = false;
};

// An animal that idles and shows off by turns, and answers a tap. Its object has a skeleton.
class AnimalSkeletonAnimator final : public NeutralObject {
 public:
  // Seconds for each of the two turns.
  float animationsDelay = 3;
  std::string _tapAnimationName = "tap";
  std::string _idleAnimationName = "idle";
  std::string _finalAnimationName = "final";

 private:
  void OnCreate() override;
  std::unique_ptr<ClickBehaviour> CreateBehaviour() override;
  Routine AnimationRoutine();

  Ref<Skeleton> _skeletonAnimation;
};

}  // namespace Korrelo::Lumeta
