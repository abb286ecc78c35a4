#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace Korrelo {

class Clock;

// The thread on which the phone's services call the app back. Calls that are not yet due when it
// ends are never made.
class ServiceThread {
 public:
  ~ServiceThread();

  // The delay is measured on the device's clock.
  void Post(std::chrono::milliseconds delay, std::function<void()> call);
  // Blocks until every call that is due has been made. A run on virtual time does so each frame.
  void CatchUp();

 private:
  struct Pending {
    std::chrono::system_clock::time_point due;
    std::function<void()> call;
  };

  std::list<Pending>::iterator FirstDue();
  void Serve();

  const Clock* _clock = nullptr;
  std::mutex _lock;
  std::condition_variable _changed;
  std::list<Pending> _pending;  // A call stays here until it has returned.
  bool _isEnding = false;
  std::thread _thread;
};

}  // namespace Korrelo
