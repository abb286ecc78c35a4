#pragma once

#include <functional>
#include <memory>

#include "engine/async/waits.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"
#include "platform/base/color.h"

namespace Korrelo {

class Playback;
class Timeline;

// How a tween repeats: from its start, back and forth, or onwards from where it got to.
enum class Loop { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

// Whether a tween that is killed first jumps to its end and runs its callbacks.
enum class Finish { No, Yes };

// A tween that has been started. An empty handle counts as ended.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<Playback> playback) : _playback(std::move(playback)) {}

  bool IsPlaying() const;
  void Kill(Finish finish = Finish::No) const;
  // Waits until it has completed or been killed.
  Until operator co_await() const;

 private:
  std::weak_ptr<Playback> _playback;
};

// A change of one value over time. Describe it, then give it, once, to an owner's Run, to a
// Sequence, or to co_await:
//
//   Run(Tween::Move(item, home, 0.5f).Eased(Ease::OutBack).OnComplete([this] { StartHint(); }));
//
// It reads its start value when it begins, and ends with its owner or its target. The target of a
// change of pose is the object; that of a fade or a tint is the component.
class [[nodiscard("nothing happens until it is given to Run or awaited")]] Tween {
 public:
  // Shows the value for an eased progress, which is 0 at the start and 1 at the end.
  using Apply = std::function<void(float progress)>;

  static Tween Move(SceneObject& object, Vec2 to, float seconds);
  static Tween MoveX(SceneObject& object, float to, float seconds);
  static Tween MoveY(SceneObject& object, float to, float seconds);
  static Tween MoveLocal(SceneObject& object, Vec2 to, float seconds);
  static Tween MoveLocalX(SceneObject& object, float to, float seconds);
  static Tween MoveLocalY(SceneObject& object, float to, float seconds);
  // In `hops` arcs that rise `height` above the straight way. The ease warps the time of the whole
  // path, so the default one lands the last arc slowly.
  static Tween Jump(SceneObject& object, Vec2 to, float height, int hops, float seconds);
  static Tween JumpLocal(SceneObject& object, Vec2 to, float height, int hops, float seconds);
  static Tween Scale(SceneObject& object, Vec2 to, float seconds);
  static Tween Scale(SceneObject& object, float to, float seconds);
  // The shorter way round; when made Relative, by the whole angle.
  static Tween Rotate(SceneObject& object, float degrees, float seconds);
  static Tween RotateLocal(SceneObject& object, float degrees, float seconds);

  template <class Fadeable>
  static Tween Fade(Fadeable& target, float alpha, float seconds) {
    return Value(
        target, [&target] { return target.Alpha(); }, [&target](float a) { target.SetAlpha(a); },
        alpha, seconds);
  }

  template <class Tintable>
  static Tween Tint(Tintable& target, Color color, float seconds) {
    return Value(
        target, [&target] { return target.GetColor(); }, [&target](Color c) { target.SetColor(c); },
        color, seconds);
  }

  // Any value of the target. The two functions are called only while it lives.
  static Tween Value(const Tracked& target, std::function<float()> get,
                     std::function<void(float)> set, float to, float seconds);
  static Tween Value(const Tracked& target, std::function<Vec2()> get,
                     std::function<void(Vec2)> set, Vec2 to, float seconds);
  static Tween Value(const Tracked& target, std::function<Color()> get,
                     std::function<void(Color)> set, Color to, float seconds);
  // Anything else: `begin` reads the start values and gives the function that shows the change.
  static Tween Custom(const Tracked& target, float seconds,
                      std::function<Apply(bool relative)> begin);

  // Calls `callback` after a while.
  static Tween After(float seconds, std::function<void()> callback);

  Tween Eased(Ease ease) const;
  Tween Eased(std::function<float(float)> curve) const;
  Tween Delayed(float seconds) const;
  // `count` passes in all. Inside a sequence, kForever counts as one.
  Tween Looped(int count, Loop loop = Loop::Restart) const;
  // The end value is added to the start value.
  Tween Relative() const;
  // Whatever the time scale.
  Tween InRealTime() const;
  Tween OnStart(std::function<void()> callback) const;
  // After each change, with the seconds since it began.
  Tween OnUpdate(std::function<void(float elapsed)> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  TweenHandle StartOn(Owner& owner) const;

  // Plays it as part of the awaiting coroutine: it is killed when that stops or is cancelled.
  class Playing;
  Playing Play(CancelToken token) const;
  Playing operator co_await() const;

 protected:
  friend class Sequence;
  explicit Tween(std::shared_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

  std::shared_ptr<Timeline> _timeline;
};

class [[nodiscard]] Tween::Playing final : public Wait {
 public:
  Playing(const Tween& tween, CancelToken token)
      : Wait(std::move(token)), _handle(tween.StartOn(_owner)) {}

 private:
  bool IsOver() override { return !_handle.IsPlaying(); }

  Owner _owner;
  TweenHandle _handle;
};

// Tweens, pauses and calls on one timeline, which is linear unless eased. It is killed as a whole
// with the target of any step that has not yet ended.
class Sequence final : public Tween {
 public:
  Sequence();

  // After everything so far.
  Sequence& Append(const Tween& tween);
  // Together with the last one appended.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
};

void KillTweens(const Tracked& target, Finish finish = Finish::No);
bool IsTweening(const Tracked& target);

}  // namespace Korrelo
