#pragma once

#include <atomic>
#include <memory>
#include <mutex>

namespace Korrelo {

// Work for the threads that rasterise pictures, done by one of them or by whoever needs it first.
class WorkerJob {
 public:
  virtual ~WorkerJob() = default;

  // The queue does not keep a job alive, so the work for a scene that has gone is skipped.
  static void Queue(std::weak_ptr<WorkerJob> job);

  bool IsDone() const { return _done; }
  // Does the work, or waits for the thread that is at it.
  void Finish();

 protected:
  // Must not throw.
  virtual void Work() = 0;

 private:
  std::once_flag _once;
  std::atomic<bool> _done = false;
};

}  // namespace Korrelo
