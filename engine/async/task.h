#pragma once

#include <coroutine>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/async/fiber.h"

namespace Korrelo {

// A routine or task that has been started. An empty handle counts as ended.
class RunHandle {
 public:
  RunHandle() = default;
  explicit RunHandle(std::weak_ptr<Fiber> fiber) : _fiber(std::move(fiber)) {}

  bool IsRunning() const;
  void Stop() const;

  // `co_await other->Run(...)` waits until it has ended, in whatever way.
  class Ending;
  Ending operator co_await() const;

 private:
  std::weak_ptr<Fiber> _fiber;
};

class RunHandle::Ending final : public Wait {
 public:
  explicit Ending(RunHandle run) : _run(std::move(run)) {}
  bool await_ready() { return IsOver(); }

 private:
  bool IsOver() override { return !_run.IsRunning(); }
  RunHandle _run;
};

namespace Detail {

template <class T>
struct CoroutineResult {
  void return_value(T value) { result.emplace(std::move(value)); }
  T Take() { return std::move(*result); }
  std::optional<T> result;
};

template <>
struct CoroutineResult<void> {
  void return_void() {}
  void Take() {}
};

}  // namespace Detail

// See Routine and Task below.
template <class T, bool kIsRoutine>
class [[nodiscard("nothing happens until it is given to Run or awaited")]] Coroutine {
 public:
  struct promise_type : CoroutineFrame, Detail::CoroutineResult<T> {
    promise_type() = default;
    template <class Self, class... Args>
    explicit promise_type(Self& object, Args&...) {
      if constexpr (std::is_convertible_v<Self*, const Tracked*>) {
        self = CancelToken::WhenDestroyed(object);
      }
    }

    Coroutine get_return_object() {
      handle = std::coroutine_handle<promise_type>::from_promise(*this);
      return Coroutine(*this);
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
  };

  Coroutine(Coroutine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
  Coroutine& operator=(Coroutine&& other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Coroutine() {
    if (_frame) _frame->handle.destroy();
  }

  RunHandle StartOn(Owner& owner) && {
    return RunHandle(Fiber::Start(owner, *std::exchange(_frame, nullptr), kIsRoutine));
  }

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> caller) {
    caller.promise().fiber->Call(*_frame);
  }
  T await_resume() {
    if (_frame->error) std::rethrow_exception(_frame->error);
    return _frame->Take();
  }

 private:
  explicit Coroutine(promise_type& frame) : _frame(&frame) {}
  promise_type* _frame;
};

// Both kinds of coroutine do nothing until they are given to an owner's Run, or awaited (once) by
// another; then their first step runs at once. An awaited one is part of its caller, and passes
// its exceptions on to it. Write them as functions: a lambda's captures would be gone after the
// first step.

// Stops when its owner's object is deactivated, and does not start on an inactive one.
using Routine = Coroutine<void, true>;

// Goes on while its owner's object is inactive.
template <class T = void>
using Task = Coroutine<T, false>;

}  // namespace Korrelo

// `First` is the object of a member function.
template <class T, bool kIsRoutine, class First, class... Args>
struct std::coroutine_traits<Korrelo::Coroutine<T, kIsRoutine>, First, Args...> {
  static_assert(((!std::is_reference_v<Args> && !std::is_same_v<Args, std::string_view>) && ...),
                "A coroutine outlives its call: take values and Refs, not references or views.");
  using promise_type = typename Korrelo::Coroutine<T, kIsRoutine>::promise_type;
};
