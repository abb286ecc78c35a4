/*
 * Plays the queues of animations of one skeleton and works out its pose. Set and Queue fill the
 * tracks, Advance moves their first entries on and hands over to the next, and Sample lays those
 * entries over the rest pose, with the fades last. BeginFade samples the current pose, so it has
 * to run before the old entry leaves its track.
 */
#include "engine/skeleton/tracks.h"

#include <algorithm>
#include <cmath>

#include "platform/base/geometry.h"

namespace Korrelo {
namespace {

// Without a length there are no rounds to count, and RoundAt would divide by zero.
bool Repeats(const AnimationEntry& entry) { return entry.loop && entry.duration > 0; }

int RoundAt(const AnimationEntry& entry, double time) {
  return Repeats(entry) ? static_cast<int>(time / entry.duration) : 0;
}

// In the entry's own time: a loop of 2 s at time 5 is in round 2, which ends at 6.
double EndOfRound(const AnimationEntry& entry, int round) { return (round + 1.0) * entry.duration; }

// Moves the entry's time on, and notes what it passes in the order in which it does.
void PlayUntil(AnimationEntry& entry, double until, std::vector<Tracks::Notice>& notices) {
  const double from = entry.time;
  entry.time = until;
  for (int round = RoundAt(entry, from); round <= RoundAt(entry, until); ++round) {
    const double end = EndOfRound(entry, round);
    // The second case lets an entry without length end once, on its first move away from 0.
    const bool ends = end <= until && (from < end || (from == 0 && until > 0));
    if (entry.animation) {
      for (const Cue& cue : entry.animation->cues) {
        const double at = end - entry.duration + cue.time;
        // A cue exactly at `until` waits for the next step, so none is noticed twice. One at the
        // very end goes out with the round. A 2 s loop going from 1.5 to 2.5 notes the cue at 1.8,
        // the cue at 2, the end, then the next round's cue at 0.2.
        const bool passed = cue.time >= entry.duration ? ends : from <= at && at < until;
        if (passed) notices.emplace_back(cue);
      }
    }
    if (ends) notices.emplace_back(entry);
  }
}

}  // namespace

AnimationEntry& Tracks::Set(AnimationEntry entry, float fade) {
  // What has not been seen yet is not faded from.
  if (const AnimationEntry* current = Current(entry.track); current && _hasAdvanced) {
    // Must come before the clear, which destroys what `current` points to along with all that
    // waits.
    BeginFade(*current, entry, fade);
  }
  auto& entries = _tracks[entry.track];
  entries.clear();
  return entries.emplace_back(std::move(entry));
}

AnimationEntry& Tracks::Queue(AnimationEntry entry, float delay) {
  auto& entries = _tracks[entry.track];
  if (!entries.empty()) {
    const AnimationEntry& last = entries.back();
    // `startsAt` counts in the time of the entry before. Without a delay that is the end of the
    // round which that entry is in now.
    entry.startsAt = delay > 0 ? delay : EndOfRound(last, RoundAt(last, last.time));
  }
  return entries.emplace_back(std::move(entry));
}

const AnimationEntry* Tracks::Current(int track) const {
  const auto found = _tracks.find(track);
  return found == _tracks.end() ? nullptr : &found->second.front();
}

void Tracks::Advance(float seconds, std::vector<Notice>& notices) {
  _hasAdvanced = true;
  // Old fades move on first, so one begun later in this step starts from zero. Dropping the
  // finished ones also keeps a zero length out of Sample's division.
  for (Fade& fade : _fades) fade.elapsed += seconds;
  std::erase_if(_fades, [](const Fade& fade) { return fade.elapsed >= fade.length; });

  for (auto& [track, entries] : _tracks) {
    for (double left = seconds; left > 0;) {
      AnimationEntry& current = entries.front();
      if (current.timeScale <= 0) break;
      const double until = current.time + left * current.timeScale;
      if (entries.size() == 1 || until < entries[1].startsAt) {
        PlayUntil(current, until, notices);
        break;
      }
      // An entry without length is given a moment, so that it completes too.
      const AnimationEntry& next = entries[1];
      // The start may already lie behind the entry's time, which must not run backwards.
      const double handover = std::max({next.startsAt, current.time, 1e-9});
      // What is left goes to the next entry, in real seconds: at time 1.5 with a time scale of 2,
      // a step of 0.5 reaches 2.5, so a handover at 2 leaves 0.25.
      left = (until - handover) / current.timeScale;
      PlayUntil(current, handover, notices);
      BeginFade(current, next, next.animation ? next.animation->fade : 0);
      entries.pop_front();
    }
  }
}

void Tracks::Sample(Pose& pose) const {
  pose = _rest;
  for (const auto& [track, entries] : _tracks) {
    const AnimationEntry& entry = entries.front();
    if (!entry.animation) continue;
    const double time = Repeats(entry) ? std::fmod(entry.time, entry.duration)
                                       : std::min<double>(entry.time, entry.duration);
    entry.animation->Apply(static_cast<float>(time), pose);
  }
  for (const Fade& fade : _fades) {
    float& value = pose[fade.poseIndex];
    const float t = fade.elapsed / fade.length;
    // A wheel that has gone round does not unwind.
    const float gap = ChannelAt(fade.poseIndex) == Channel::Turn ? DeltaAngle(value, fade.from)
                                                                 : fade.from - value;
    // The gap shrinks with an eased curve: all of it at t = 0, half at 0.5, none at 1. The
    // animation underneath goes on moving meanwhile.
    value += gap * (1 - t * t * (3 - 2 * t));
  }
}

void Tracks::BeginFade(const AnimationEntry& from, const AnimationEntry& to, float length) {
  Pose now;
  // Sampled before any fade is removed, so a change in the middle of a fade goes on from the value
  // now shown.
  Sample(now);
  for (const Animation* animation : {from.animation, to.animation}) {
    if (!animation) continue;
    for (const Curve& curve : animation->curves) {
      const int index = curve.Target();
      std::erase_if(_fades, [&](const Fade& fade) { return fade.poseIndex == index; });
      // Show holds the index of a picture, which has no values in between, so it switches at once.
      if (length > 0 && ChannelAt(index) != Channel::Show) {
        _fades.push_back({index, now[index], length, 0});
      }
    }
  }
}

}  // namespace Korrelo
