#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Korrelo {

// Tells whether something still exists, and outlives it.
class Lifeline {
 public:
  bool IsAlive() const { return _alive && *_alive; }
  bool operator==(const Lifeline&) const = default;

 private:
  friend class Tracked;
  std::shared_ptr<bool> _alive;
};

// The base of whatever a Ref can point at.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  const Lifeline& GetLifeline() const { return _lifeline; }

 protected:
  // For those that must count as gone before their destructors run.
  void EndLife() { *_lifeline._alive = false; }

 private:
  Lifeline _lifeline;
};

[[noreturn]] void ThrowDeadRef();

// Points at something without owning it. It tests false once its target is destroyed, and using
// it then throws, in every build. T may be incomplete where a Ref is only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : _target(&target), _lifeline(target.GetLifeline()) {}
  Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  // Null when there is no target, or no longer one.
  T* Get() const { return _lifeline.IsAlive() ? _target : nullptr; }
  explicit operator bool() const { return _lifeline.IsAlive(); }

  T& operator*() const {
    if (!_lifeline.IsAlive()) ThrowDeadRef();
    return *_target;
  }
  T* operator->() const { return &**this; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* _target = nullptr;
  Lifeline _lifeline;
};

}  // namespace Korrelo
