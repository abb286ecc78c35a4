#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Korrelo {
class Skeleton;
class UiSkeleton;
}  // namespace Korrelo

namespace Korrelo::Lumeta {

// Starts animations after a delay in seconds, and never in the frame of the call. `time` is the
// time scale of the first animation. Requests do not cancel each other; those that still wait are
// dropped when this object is deactivated.
class AnimationView : public Component {
 public:
  void PlayAnimation(UiSkeleton& skeleton, std::string animationName, bool loop, float delay,
                     float time);
  void PlayAnimation(Skeleton& skeleton, std::string animationName, bool loop, float delay,
                     int trackIndex, float time);

  // A reaction, and what follows it at normal speed.
  void PlayAnimation(Skeleton& skeleton, std::string firstAnimationName, bool loop,
                     std::string followedAnimation, bool followedAnimationLoop, float delay,
                     float time);
  void PlayAnimation(UiSkeleton& skeleton, std::string firstAnimationName, bool loop,
                     std::string followedAnimation, bool followedAnimationLoop, float delay);

 private:
  struct Request;

  template <class AnySkeleton>
  Routine PlayLater(Ref<AnySkeleton> skeleton, float delay, Request request);
};

}  // namespace Korrelo::Lumeta
