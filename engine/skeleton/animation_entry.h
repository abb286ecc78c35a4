#pragma once

#include <string>

namespace Korrelo {

struct Animation;

// One playing of an animation on a track.
struct AnimationEntry {
  // Empty for the entry that brings a track to rest.
  std::string name;
  int track = 0;
  bool loop = false;
  // Of one round, at normal speed.
  float duration = 0;
  float timeScale = 1;
  // Of the animation's own seconds since it began. It counts on through loops and past the end.
  double time = 0;

  // Null when the rig has none of that name.
  const Animation* animation = nullptr;
  // While it is queued: the `time` of the entry before it at which it takes over.
  double startsAt = 0;

  bool IsComplete() const { return time >= duration; }
};

}  // namespace Korrelo
