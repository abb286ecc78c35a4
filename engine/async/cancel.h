#pragma once

#include <exception>
#include <memory>

#include "engine/core/ref.h"

namespace Korrelo {

// Thrown from a co_await that was cancelled. One that nobody catches ends its task quietly.
class Cancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "the operation was cancelled"; }
};

// A default token is never cancelled.
class CancelToken {
 public:
  CancelToken() = default;

  // Cancelled once that object or component is gone.
  static CancelToken WhenDestroyed(const Tracked& watched) {
    CancelToken token;
    token._watched = watched.GetLifeline();
    return token;
  }

  bool IsCancelled() const {
    return (_cancelled && *_cancelled) || (_watched != Lifeline() && !_watched.IsAlive());
  }

  void ThrowIfCancelled() const {
    if (IsCancelled()) throw Cancelled();
  }

 private:
  friend class CancelSource;
  std::shared_ptr<const bool> _cancelled;
  Lifeline _watched;
};

// Assign a fresh one to start over: the old one's tokens keep their state.
class CancelSource {
 public:
  void Cancel() { *_cancelled = true; }
  bool IsCancelled() const { return *_cancelled; }

  CancelToken Token() const {
    CancelToken token;
    token._cancelled = _cancelled;
    return token;
  }

 private:
  std::shared_ptr<bool> _cancelled = std::make_shared<bool>(false);
};

}  // namespace Korrelo
