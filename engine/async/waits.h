#pragma once

#include <functional>
#include <vector>

#include "engine/async/task.h"

// What routines and tasks co_await. Given a token, a wait throws Cancelled once that fires.
namespace Korrelo {

class [[nodiscard]] NextFrame final : public Wait {
 public:
  explicit NextFrame(CancelToken token = {}) : Wait(std::move(token)) {}
};

// After this frame has been drawn.
class [[nodiscard]] EndOfFrame final : public Wait {
 public:
  explicit EndOfFrame(CancelToken token = {}) : Wait(std::move(token), Phase::EndOfFrame) {}
};

// After the next step of the physics.
class [[nodiscard]] FixedStep final : public Wait {
 public:
  explicit FixedStep(CancelToken token = {}) : Wait(std::move(token), Phase::FixedStep) {}
};

// Game time. A wait of 0 s lasts one frame.
class [[nodiscard]] Seconds : public Wait {
 public:
  explicit Seconds(float seconds, CancelToken token = {});

 protected:
  using ReadClock = double (*)();
  Seconds(ReadClock now, float seconds, CancelToken token);

 private:
  bool IsOver() override;

  ReadClock _now;
  double _end;
};

// Whatever the time scale.
class [[nodiscard]] RealSeconds final : public Seconds {
 public:
  explicit RealSeconds(float seconds, CancelToken token = {});
};

// Tests the condition at once, and then every frame.
class [[nodiscard]] Until final : public Wait {
 public:
  explicit Until(std::function<bool()> condition, CancelToken token = {})
      : Wait(std::move(token)), _condition(std::move(condition)) {}

  bool await_ready() { return Wait::await_ready() || IsOver(); }

 private:
  bool IsOver() override { return _condition(); }

  std::function<bool()> _condition;
};

// Runs the tasks side by side until all have ended, then throws the first one's failure, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class... More>
Task<> WhenAll(Task<> first, More... more) {
  std::vector<Task<>> tasks;
  tasks.push_back(std::move(first));
  (tasks.push_back(std::move(more)), ...);
  return WhenAll(std::move(tasks));
}

}  // namespace Korrelo
