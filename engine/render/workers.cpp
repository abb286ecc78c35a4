/*
 * Runs queued jobs on a small set of background threads, started by the first call to Queue. A
 * thread takes a job from the shared deque and calls Finish, which anyone else may call directly;
 * the once flag lets the work run a single time, and a second caller waits until it is over.
 */
#include "engine/render/workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <thread>
#include <vector>

#include "engine/render/svg_file.h"

namespace Korrelo {
namespace {

class Workers {
 public:
  Workers() {
    // The count may be reported as 0, which the clamp turns into 1; 6 gives 3 and 16 gives 4.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    for (unsigned i = 0; i < count; ++i) {
      _threads.emplace_back([this](std::stop_token stop) {
        while (const auto job = Take(stop)) {
          job->Finish();
          if (IsQueueEmpty()) SvgFile::Close();
        }
      });
    }
  }

  void Add(std::weak_ptr<WorkerJob> job) {
    const std::lock_guard lock(_mutex);
    _queue.push_back(std::move(job));
    _added.notify_one();
  }

 private:
  bool IsQueueEmpty() {
    const std::lock_guard lock(_mutex);
    return _queue.empty();
  }

  std::shared_ptr<WorkerJob> Take(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    // A stop can end the wait with jobs still queued, so it is tested separately and those jobs
    // are left undone.
    while (_added.wait(lock, stop, [&] { return !_queue.empty(); }) && !stop.stop_requested()) {
      auto job = _queue.front().lock();
      _queue.pop_front();
      if (job) return job;
    }
    return nullptr;
  }

  std::mutex _mutex;
  std::condition_variable_any _added;
  std::deque<std::weak_ptr<WorkerJob>> _queue;
  // Declared last, so destroyed first: the threads are stopped and joined while the mutex and the
  // queue still exist.
  std::vector<std::jthread> _threads;
};

}  // namespace

void WorkerJob::Queue(std::weak_ptr<WorkerJob> job) {
  static Workers workers;
  workers.Add(std::move(job));
}

void WorkerJob::Finish() {
  std::call_once(_once, [this] {
    Work();
    _done = true;
  });
}

}  // namespace Korrelo
