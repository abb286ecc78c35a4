/*
 * Holds the clock waits and WhenAll, which runs each task inside a Follow that counts it and keeps
 * the first error.
 */
#include "engine/async/waits.h"

#include "engine/core/time.h"

namespace Korrelo {
namespace {

class TaskGroup final : public Owner {
 public:
  Task<> Follow(Task<> task) {
    ++running;
    try {
      co_await task;
    } catch (...) {
      // Caught here so that the count still drops and the other tasks run on.
      if (!firstError) firstError = std::current_exception();
    }
    --running;
  }

  int running = 0;
  std::exception_ptr firstError;
};

}  // namespace

Seconds::Seconds(float seconds, CancelToken token)
    : Seconds(Time::Now, seconds, std::move(token)) {}

Seconds::Seconds(ReadClock now, float seconds, CancelToken token)
    : Wait(std::move(token)), _now(now), _end(now() + seconds) {}

// The tolerance lets a clock that rounding left just short of the end count as there.
bool Seconds::IsOver() { return _now() >= _end - Time::kTolerance; }

RealSeconds::RealSeconds(float seconds, CancelToken token)
    : Seconds(Time::RealNow, seconds, std::move(token)) {}

Task<> WhenAll(std::vector<Task<>> tasks) {
  TaskGroup group;
  for (Task<>& task : tasks) group.Run(group.Follow(std::move(task)));
  // With no tasks the count is 0 at once, so this does not wait.
  co_await Until([&group] { return group.running == 0; });
  if (group.firstError) std::rethrow_exception(group.firstError);
}

}  // namespace Korrelo
