#pragma once

#include <deque>
#include <map>
#include <variant>
#include <vector>

#include "engine/skeleton/animation.h"
#include "engine/skeleton/animation_entry.h"

namespace Korrelo {

// What plays and what waits on each track of one skeleton, and the pose that comes of it. Where
// two tracks key the same channel, the higher one wins.
class Tracks {
 public:
  // A cue that was passed, or an entry that has reached the end of a round.
  using Notice = std::variant<Cue, AnimationEntry>;

  explicit Tracks(Pose rest = {}) : _rest(std::move(rest)) {}

  // What the channels hold where no animation keys them.
  Pose& Rest() { return _rest; }

  AnimationEntry& Set(AnimationEntry entry, float fade);
  AnimationEntry& Queue(AnimationEntry entry, float delay);
  const AnimationEntry* Current(int track) const;

  void Advance(float seconds, std::vector<Notice>& notices);
  void Sample(Pose& pose) const;

 private:
  // A channel on its way from where it was when its track changed.
  struct Fade {
    int poseIndex;
    float from;
    float length;
    float elapsed;
  };

  void BeginFade(const AnimationEntry& from, const AnimationEntry& to, float length);

  Pose _rest;
  // The first entry of a track plays; no track is empty.
  std::map<int, std::deque<AnimationEntry>> _tracks;
  std::vector<Fade> _fades;
  bool _hasAdvanced = false;
};

}  // namespace Korrelo
