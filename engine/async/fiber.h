#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>

#include "engine/async/cancel.h"
#include "engine/core/owner.h"

// How coroutines are run. Game code needs only task.h and waits.h.
namespace Korrelo {

class Fiber;

// What the scheduler knows of one call of a coroutine.
struct CoroutineFrame {
  std::coroutine_handle<> handle;
  Fiber* fiber = nullptr;
  CoroutineFrame* caller = nullptr;
  // For a member function: fires when its `this` is gone, which need not be the fiber's owner.
  CancelToken self;
  std::exception_ptr error;
};

// The points of a frame at which coroutines go on.
enum class Phase { FixedStep, Update, EndOfFrame };

// The base of what a coroutine can wait for. It is asked once in each pass of its phase.
class Wait {
 public:
  explicit Wait(CancelToken token = {}, Phase phase = Phase::Update)
      : _token(std::move(token)), _phase(phase) {}
  virtual ~Wait() = default;

  bool await_ready() const { return _token.IsCancelled(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) {
    Park(waiting.promise());
  }
  void await_resume() const { _token.ThrowIfCancelled(); }

 protected:
  virtual bool IsOver() { return true; }

 private:
  friend class Fiber;
  void Park(CoroutineFrame& frame);

  CancelToken _token;
  Phase _phase;
};

// A coroutine that was started on an owner, with the chain of those it is awaiting.
class Fiber final : public Work {
 public:
  // Takes the coroutine over and runs its first step.
  static std::weak_ptr<Fiber> Start(Owner& owner, CoroutineFrame& root, bool isRoutine);
  // Resumes every fiber whose wait is over, in the order in which they were started.
  static void RunPhase(Phase phase);
  static void DropAll();

  Fiber(CoroutineFrame& root, bool isRoutine);
  ~Fiber() override;

  void Drop() override;
  bool IsRoutine() const override { return _isRoutine; }
  bool IsOver() const { return _isOver; }

  // The running coroutine awaits another.
  void Call(CoroutineFrame& callee);

 private:
  friend class Wait;

  bool IsDue(Phase phase) const;
  void Poll(Phase phase);
  bool AbandonOrphanedCalls();
  void Resume();
  void ReportError() const;
  void Release();

  CoroutineFrame* _root;
  CoroutineFrame* _current;
  Wait* _wait = nullptr;
  std::int64_t _parkedInFrame = 0;
  std::int64_t _parkedInPass = 0;
  bool _isRoutine;
  bool _isBusy = false;
  bool _isOver = false;
};

}  // namespace Korrelo
