/*
 * Plays a tree of timelines by seeking to a time. Seek handles delay, beginning and end; ShowAt
 * turns elapsed time into a pass and a fraction; Show eases the fraction, applies it and passes
 * the resulting time on to the steps. When that time runs backwards, steps get SeekBack, which
 * undoes them without their callbacks. One halt flag goes through the whole tree, and once it is
 * set nothing further is shown.
 */
#include "engine/tween/timeline.h"

#include <algorithm>

#include "engine/core/time.h"
#include "platform/base/faults.h"

namespace Korrelo {

float Timeline::Length() const {
  return delay + duration * static_cast<float>(std::max(passes, 1));
}

bool Timeline::Changes(const Lifeline& changed) const {
  if (target == changed) return true;
  return std::ranges::any_of(_steps, [&](const Step& step) {
    // With more than one pass, a step that is done will be played again, so it still counts as
    // changing its target.
    return (passes != 1 || !step.timeline->_isDone) && step.timeline->Changes(changed);
  });
}

bool Timeline::HasLostTarget() const {
  if (begin && !target.IsAlive()) return true;
  return std::ranges::any_of(_steps, [](const Step& step) {
    return !step.timeline->_isDone && step.timeline->HasLostTarget();
  });
}

void Timeline::Insert(float start, std::shared_ptr<Timeline> step) {
  // An endless step would never be done, and the sequence needs a finite length.
  step->passes = std::max(step->passes, 1);
  duration = std::max(duration, start + step->Length());
  // Steps with equal start keep the order in which they were inserted, so callbacks set for the
  // same moment run in that order.
  _steps.insert(std::ranges::upper_bound(_steps, start, {}, &Step::start),
                {start, std::move(step)});
}

void Timeline::Seek(float time, bool& halt) {
  if (_isDone || time < delay - Time::kTolerance) return;
  if (!_hasBegun) Begin(halt);

  const bool ends = passes != kForever && time >= Length() - Time::kTolerance;
  const float elapsed = std::max((ends ? Length() : time) - delay, 0.0f);
  ShowAt(elapsed, halt);
  if (onUpdate && !halt) Guarded("A tween's callback", [&] { onUpdate(elapsed); });
  if (!ends || halt) return;

  _isDone = true;
  if (onComplete) Guarded("A tween's callback", onComplete);
}

void Timeline::SeekBack(float time, bool& halt) {
  // A step that has ended and still lies wholly before this time stays done. The test for time > 0
  // lets a step without length at the very start be reset, so that its callback runs again in the
  // next pass.
  if (!_hasBegun || (time > 0 && time >= Length())) return;
  // _hasBegun stays set, so the next pass reuses the start value and does not call onStart again.
  _isDone = false;
  ShowAt(std::max(time - delay, 0.0f), halt);
}

void Timeline::Begin(bool& halt) {
  _hasBegun = true;
  if (onStart) Guarded("A tween's callback", onStart);
  // Checked after onStart, which may have destroyed the target that begin is about to read.
  if (begin && !target.IsAlive()) halt = true;
  if (begin && !halt) _apply = begin(isRelative);
}

void Timeline::ShowAt(float elapsed, bool& halt) {
  if (duration <= 0) return Show(1, halt);

  const bool atEnd = passes != kForever && elapsed >= Length() - delay - Time::kTolerance;
  // At the end of 3 passes of 2 seconds, 6 / 2 would give pass 3; the last one is 2, shown at
  // fraction 1.
  const int pass = atEnd ? passes - 1 : static_cast<int>(elapsed / duration);
  // A pass that is left behind is first brought to its end, so that no step of it is skipped.
  while (_pass < pass && !halt) {
    Show(1, halt);
    ++_pass;
    if (loop != Loop::Yoyo) Show(0, halt);
  }
  _pass = pass;
  Show(atEnd ? 1 : elapsed / duration - static_cast<float>(pass), halt);
}

void Timeline::Show(float fraction, bool& halt) {
  if (begin && !target.IsAlive()) halt = true;
  if (halt) return;

  if (loop == Loop::Yoyo && _pass % 2 == 1) fraction = 1 - fraction;
  const float progress = curve ? curve(fraction) : Evaluate(ease, fraction);
  if (_apply) _apply(loop == Loop::Incremental ? progress + static_cast<float>(_pass) : progress);

  const float time = progress * duration;
  // Going back, the steps are undone last to first, so where two of them change the same value the
  // earlier one has the last word.
  if (time >= std::exchange(_stepsTime, time)) {
    for (auto step = _steps.begin(); step != _steps.end() && !halt; ++step) {
      step->timeline->Seek(time - step->start, halt);
    }
  } else {
    for (auto step = _steps.rbegin(); step != _steps.rend() && !halt; ++step) {
      step->timeline->SeekBack(time - step->start, halt);
    }
  }
}

}  // namespace Korrelo
