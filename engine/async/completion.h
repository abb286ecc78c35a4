#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

#include "engine/async/waits.h"

namespace Korrelo {

// An outcome that someone will supply later, for any number of tasks to wait for. Copies share
// it. Only the first outcome counts: each setter tells whether it was the one.
template <class T = void>
class Completion {
 public:
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  bool IsDone() const { return _state->IsDone(); }

  bool Set(Value value = {}) const {
    if (IsDone()) return false;
    _state->value = std::move(value);
    return true;
  }

  bool Fail(std::exception_ptr error) const {
    if (IsDone()) return false;
    _state->error = std::move(error);
    return true;
  }

  bool Cancel() const { return Fail(std::make_exception_ptr(Cancelled())); }

  Task<T> Result(CancelToken token = {}) const { return Await(_state, std::move(token)); }

 private:
  struct State {
    bool IsDone() const { return value || error; }
    std::optional<Value> value;
    std::exception_ptr error;
  };

  static Task<T> Await(std::shared_ptr<State> state, CancelToken token) {
    co_await Until([&state] { return state->IsDone(); }, token);
    if (state->error) std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<T>) co_return *state->value;
  }

  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Korrelo
