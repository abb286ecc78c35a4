#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/async/waits.h"

namespace Korrelo {

// A few threads for work that would stall a frame. Jobs begin in the order posted.
namespace Workers {

void Post(std::function<void()> job);
// Blocks until no job is left. A run on virtual time does so each frame, to be repeatable.
void WaitUntilIdle();

}  // namespace Workers

// Calls `job` on a worker thread, and gives its result or its exception in a later frame. The job
// runs to its end even if the task is dropped, so it must capture values only.
template <class Job>
Task<std::invoke_result_t<Job>> OnWorker(Job job, CancelToken token = {}) {
  using Result = std::invoke_result_t<Job>;
  struct Shared {
    explicit Shared(Job work) : job(std::move(work)) {}
    Job job;
    Detail::CoroutineResult<Result> outcome;
    std::exception_ptr error;
    std::atomic<bool> done = false;
  };

  const auto shared = std::make_shared<Shared>(std::move(job));
  Workers::Post([shared] {
    try {
      if constexpr (std::is_void_v<Result>) {
        shared->job();
      } else {
        shared->outcome.return_value(shared->job());
      }
    } catch (...) {
      shared->error = std::current_exception();
    }
    shared->done = true;
  });
  co_await NextFrame(token);
  co_await Until([&shared] { return shared->done.load(); }, token);
  if (shared->error) std::rethrow_exception(shared->error);
  co_return shared->outcome.Take();
}

}  // namespace Korrelo
