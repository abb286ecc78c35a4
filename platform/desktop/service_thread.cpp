#include "platform/desktop/service_thread.h"

#include <algorithm>

#include "platform/base/faults.h"
#include "platform/device/clock.h"
#include "platform/device/device.h"

namespace Korrelo {
namespace {

constexpr std::chrono::milliseconds kClockPoll(10);

}  // namespace

ServiceThread::~ServiceThread() {
  {
    const std::scoped_lock hold(_lock);
    _isEnding = true;
  }
  _changed.notify_all();
  if (_thread.joinable()) _thread.join();
}

void ServiceThread::Post(std::chrono::milliseconds delay, std::function<void()> call) {
  const std::scoped_lock hold(_lock);
  _clock = TheDevice().clock;
  _pending.push_back({_clock->WallTime() + delay, std::move(call)});
  if (!_thread.joinable()) _thread = std::thread([this] { Serve(); });
  _changed.notify_all();
}

void ServiceThread::CatchUp() {
  std::unique_lock hold(_lock);
  if (FirstDue() == _pending.end()) return;
  _changed.notify_all();
  _changed.wait(hold, [this] { return FirstDue() == _pending.end(); });
}

std::list<ServiceThread::Pending>::iterator ServiceThread::FirstDue() {
  return std::ranges::find_if(
      _pending, [this](const Pending& each) { return each.due <= _clock->WallTime(); });
}

void ServiceThread::Serve() {
  std::unique_lock hold(_lock);
  while (!_isEnding) {
    if (const auto due = FirstDue(); due != _pending.end()) {
      hold.unlock();
      Guarded("A service's callback", due->call);
      hold.lock();
      _pending.erase(due);
      _changed.notify_all();
    } else if (_pending.empty()) {
      _changed.wait(hold);
    } else {
      _changed.wait_for(hold, kClockPoll);
    }
  }
}

}  // namespace Korrelo
