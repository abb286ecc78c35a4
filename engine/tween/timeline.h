#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace Korrelo {

// What a Tween describes, and how far it has got. It changes one value, or holds other timelines.
class Timeline {
 public:
  // Goes to `time`, which counts from before the delay. Callbacks run only on the way forward.
  // `halt` may be set by any callback, and is set when a target turns out to be gone.
  void Seek(float time, bool& halt);

  // With its delay and all its passes; one pass if it never ends.
  float Length() const;
  bool IsDone() const { return _isDone; }
  bool Changes(const Lifeline& changed) const;
  bool HasLostTarget() const;

  void Insert(float start, std::shared_ptr<Timeline> step);

  float duration = 0;  // Of one pass.
  float delay = 0;
  int passes = 1;
  Loop loop = Loop::Restart;
  bool isRelative = false;
  bool isInRealTime = false;
  float lastAppendedAt = 0;
  Ease ease = kDefaultEase;
  std::function<float(float)> curve;  // In place of `ease`.
  Lifeline target;
  std::function<Tween::Apply(bool relative)> begin;
  std::function<void()> onStart;
  std::function<void(float)> onUpdate;
  std::function<void()> onComplete;

 private:
  struct Step {
    float start;
    std::shared_ptr<Timeline> timeline;
  };

  void SeekBack(float time, bool& halt);
  void Begin(bool& halt);
  void ShowAt(float elapsed, bool& halt);
  void Show(float fraction, bool& halt);

  std::vector<Step> _steps;
  Tween::Apply _apply;
  float _stepsTime = 0;
  int _pass = 0;
  bool _hasBegun = false;
  bool _isDone = false;
};

}  // namespace Korrelo
