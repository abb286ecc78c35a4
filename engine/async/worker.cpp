/*
 * Runs posted jobs on a small pool of threads that share one queue under one lock. Post adds a job
 * and perhaps a thread, and Serve takes jobs from the front and runs them with the lock open.
 */
#include "engine/async/worker.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/base/faults.h"

namespace Korrelo::Workers {
namespace {

class Pool {
 public:
  void Post(std::function<void()> job) {
    const std::scoped_lock hold(_lock);
    _waiting.push_back(std::move(job));
    ++_unfinished;
    // Threads are made as they are needed, so a quiet run has few.
    const std::size_t most = std::clamp(std::thread::hardware_concurrency(), 2u, 6u);
    // Running jobs count too: a job posted while the first one runs brings a second thread. The
    // limit is 2 to 6, by the machine.
    if (_threads.size() < std::min(_unfinished, most)) {
      _threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }
    _jobPosted.notify_one();
  }

  void WaitUntilIdle() {
    std::unique_lock hold(_lock);
    // An empty queue would not be enough, since a running job has already left it.
    _jobFinished.wait(hold, [this] { return _unfinished == 0; });
  }

 private:
  void Serve(const std::stop_token& stop) {
    std::unique_lock hold(_lock);
    // After a stop request this still returns true while jobs are waiting, so they are run before
    // the thread ends.
    while (_jobPosted.wait(hold, stop, [this] { return !_waiting.empty(); })) {
      std::function<void()> job = std::move(_waiting.front());
      _waiting.pop_front();
      hold.unlock();
      Guarded("A worker's job", job);
      // Destroys the captures before the job counts as finished, and with the lock open, as a
      // destructor that posts would need it.
      job = nullptr;
      hold.lock();
      --_unfinished;
      _jobFinished.notify_all();
    }
  }

  std::mutex _lock;
  std::condition_variable_any _jobPosted;
  std::condition_variable _jobFinished;
  std::deque<std::function<void()>> _waiting;
  std::size_t _unfinished = 0;
  std::vector<std::jthread> _threads;  // Last, so that they are joined first.
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

}  // namespace

void Post(std::function<void()> job) { ThePool().Post(std::move(job)); }

void WaitUntilIdle() { ThePool().WaitUntilIdle(); }

}  // namespace Korrelo::Workers
