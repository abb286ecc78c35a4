#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "platform/base/faults.h"

namespace Korrelo {

// Calls its subscribers in the order in which they came. A subscription ends with its owner, so a
// handler may capture that owner's `this`. A handler that throws does not keep the others from
// running, and any of them may subscribe, unsubscribe or destroy the event meanwhile.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(Event&&) = default;
  Event& operator=(Event&&) = default;

  void Subscribe(const Tracked& owner, Handler handler) {
    std::erase_if(_subscriptions, [](const auto& entry) { return !entry->owner.IsAlive(); });
    _subscriptions.push_back(
        std::make_shared<Subscription>(Subscription{owner.GetLifeline(), std::move(handler)}));
  }

  // Ends every subscription of this owner.
  void Unsubscribe(const Tracked& owner) {
    for (const auto& entry : _subscriptions) {
      if (entry->owner == owner.GetLifeline()) entry->owner = {};
    }
  }

  void Clear() {
    for (const auto& entry : _subscriptions) entry->owner = {};
  }

  bool HasSubscribers() const {
    for (const auto& entry : _subscriptions) {
      if (entry->owner.IsAlive()) return true;
    }
    return false;
  }

  void Raise(Args... args) const {
    for (const auto& entry : std::vector(_subscriptions)) {
      if (entry->owner.IsAlive()) Guarded("An event handler", [&] { entry->handler(args...); });
    }
  }

 private:
  struct Subscription {
    Lifeline owner;
    Handler handler;
  };

  std::vector<std::shared_ptr<Subscription>> _subscriptions;
};

}  // namespace Korrelo
