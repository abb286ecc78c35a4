/*
 * Describes tweens by filling in a shared Timeline and starts them as a Playback. Value and the
 * pose tweens come down to Custom, which adds a target and a begin function to the plain timer
 * made by After. The chained methods change that same timeline and return another Tween that
 * points to it. A Sequence is a timer as well, whose duration grows as steps are inserted.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/playback.h"
#include "engine/tween/timeline.h"

namespace Korrelo {
namespace {

template <class T>
Tween ValueOf(const Tracked& target, std::function<T()> get, std::function<void(T)> set, T to,
              float seconds) {
  return Tween::Custom(target, seconds, [=](bool relative) -> Tween::Apply {
    const T from = get();
    const T end = relative ? from + to : to;
    // At progress 1 the end is set as given, free of rounding. Progress above 1, from an
    // overshooting ease or an Incremental loop, carries on past it.
    return [=](float progress) { set(progress == 1 ? end : Lerp(from, end, progress)); };
  });
}

}  // namespace

bool TweenHandle::IsPlaying() const {
  const auto playback = _playback.lock();
  // A playback that is over stays on the list until the next sweep, so a live pointer alone does
  // not mean it is playing.
  return playback && !playback->IsOver();
}

void TweenHandle::Kill(Finish finish) const {
  // The locked pointer keeps the playback alive through Kill, whose callbacks may cause it to be
  // dropped from the list.
  if (const auto playback = _playback.lock()) playback->Kill(finish);
}

Until TweenHandle::operator co_await() const {
  // Holds a copy, so the wait does not depend on the handle it was made from.
  return Until([handle = *this] { return !handle.IsPlaying(); });
}

Tween Tween::Custom(const Tracked& target, float seconds, std::function<Apply(bool)> begin) {
  Tween tween = After(seconds, nullptr);
  tween._timeline->target = target.GetLifeline();
  tween._timeline->begin = std::move(begin);
  return tween;
}

Tween Tween::Value(const Tracked& target, std::function<float()> get,
                   std::function<void(float)> set, float to, float seconds) {
  return ValueOf(target, std::move(get), std::move(set), to, seconds);
}

Tween Tween::Value(const Tracked& target, std::function<Vec2()> get, std::function<void(Vec2)> set,
                   Vec2 to, float seconds) {
  return ValueOf(target, std::move(get), std::move(set), to, seconds);
}

Tween Tween::Value(const Tracked& target, std::function<Color()> get,
                   std::function<void(Color)> set, Color to, float seconds) {
  return ValueOf(target, std::move(get), std::move(set), to, seconds);
}

Tween Tween::After(float seconds, std::function<void()> callback) {
  auto timeline = std::make_shared<Timeline>();
  timeline->duration = seconds > 0 ? seconds : 0;  // Also for NaN.
  timeline->onComplete = std::move(callback);
  return Tween(std::move(timeline));
}

// Copies of a Tween share one timeline, so this also changes the tween it is called on.
Tween Tween::Eased(Ease ease) const {
  _timeline->ease = ease;
  return *this;
}

Tween Tween::Eased(std::function<float(float)> curve) const {
  // A curve wins over an ease, whichever was set last.
  _timeline->curve = std::move(curve);
  return *this;
}

Tween Tween::Delayed(float seconds) const {
  _timeline->delay = seconds;
  return *this;
}

Tween Tween::Looped(int count, Loop loop) const {
  // Any negative count means endless, and 0 is raised to a single pass.
  _timeline->passes = count < 0 ? kForever : std::max(count, 1);
  _timeline->loop = loop;
  return *this;
}

Tween Tween::Relative() const {
  _timeline->isRelative = true;
  return *this;
}

Tween Tween::InRealTime() const {
  _timeline->isInRealTime = true;
  return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
  _timeline->onStart = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(std::function<void(float)> callback) const {
  _timeline->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  // This is the slot After uses for its callback, so calling it on such a tween replaces that
  // callback.
  _timeline->onComplete = std::move(callback);
  return *this;
}

TweenHandle Tween::StartOn(Owner& owner) const {
  return TweenHandle(Playback::Start(owner, _timeline));
}

Tween::Playing Tween::Play(CancelToken token) const { return {*this, std::move(token)}; }

Tween::Playing Tween::operator co_await() const { return Play({}); }

// The default ease would warp the time of the steps, so that they began and ended at other moments
// than those given.
Sequence::Sequence() : Tween(After(0, nullptr).Eased(Ease::Linear)) {}

Sequence& Sequence::Append(const Tween& tween) {
  // Has to be noted before Join makes the duration longer. After appending 1 second and then 2,
  // the second tween starts at 1 and the whole lasts 3; a tween joined now starts at 1 too.
  _timeline->lastAppendedAt = _timeline->duration;
  return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) { return Insert(_timeline->lastAppendedAt, tween); }

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  // The tween's length is measured here, so its delay and loops must be set before it is handed
  // over.
  _timeline->Insert(atSeconds, tween._timeline);
  return *this;
}

// A pause counts as the last thing appended: a Join after it starts together with the pause, not
// at its end.
Sequence& Sequence::AppendInterval(float seconds) { return Append(After(seconds, nullptr)); }

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  return Append(After(0, std::move(callback)));
}

}  // namespace Korrelo
