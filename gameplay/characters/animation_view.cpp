/*
 * Every PlayAnimation overload packs its arguments into a Request and runs the same coroutine,
 * which waits, checks that the skeleton is still there, and then plays. The overloads differ only
 * in the kind of skeleton and in which fields they fill.
 */
#include "gameplay/characters/animation_view.h"

#include <optional>
#include <utility>

#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/ui_skeleton.h"

namespace Korrelo::Lumeta {

// The overloads fill this by position, so the order of the fields matters. Without `next`, nothing
// is queued.
struct AnimationView::Request {
  std::string name;
  bool loop = false;
  int track = 0;
  float timeScale = 1;
  std::optional<std::string> next = std::nullopt;
  bool nextLoops = false;
};

// Parameters are taken by value because the coroutine goes on after the caller has returned.
template <class AnySkeleton>
Routine AnimationView::PlayLater(Ref<AnySkeleton> skeleton, float delay, Request request) {
  co_await Seconds(delay);
  // The skeleton may have been destroyed during the delay.
  if (!skeleton) co_return;
  skeleton->Play(request.name, request.loop, request.track).timeScale = request.timeScale;
  // Queued on the same track, so that it follows the first animation; the time scale above is set
  // on the first entry only.
  if (request.next) skeleton->Queue(*request.next, request.nextLoops, request.track);
}

void AnimationView::PlayAnimation(UiSkeleton& skeleton, std::string animationName, bool loop,
                                  float delay, float time) {
  // The template argument is spelled out, since it can't be deduced from a plain skeleton
  // reference.
  Run(PlayLater<UiSkeleton>(skeleton, delay, {std::move(animationName), loop, 0, time}));
}

void AnimationView::PlayAnimation(Skeleton& skeleton, std::string animationName, bool loop,
                                  float delay, int trackIndex, float time) {
  Run(PlayLater<Skeleton>(skeleton, delay, {std::move(animationName), loop, trackIndex, time}));
}

void AnimationView::PlayAnimation(Skeleton& skeleton, std::string firstAnimationName, bool loop,
                                  std::string followedAnimation, bool followedAnimationLoop,
                                  float delay, float time) {
  Run(PlayLater<Skeleton>(skeleton, delay,
                          {std::move(firstAnimationName), loop, 0, time,
                           std::move(followedAnimation), followedAnimationLoop}));
}

void AnimationView::PlayAnimation(UiSkeleton& skeleton, std::string firstAnimationName, bool loop,
                                  std::string followedAnimation, bool followedAnimationLoop,
                                  float delay) {
  // Track 0 and time scale 1 are fixed here, as this overload has no parameter for either.
  Run(PlayLater<UiSkeleton>(skeleton, delay,
                            {std::move(firstAnimationName), loop, 0, 1,
                             std::move(followedAnimation), followedAnimationLoop}));
}

}  // namespace Korrelo::Lumeta
