#pragma once

#include <functional>
#include <optional>

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Lets an action through only for a grown-up. There is one for the whole run.
class ParentalGate : public Component {
 public:
  using Action = std::function<void()>;

  // The gate, set to its easy task. The start-up scene must have made it.
  static ParentalGate& GetInstance(bool participateInABTest);

  // At most one of the actions runs, when the gate has closed. Either may be empty. The success
  // action runs only while the scene that was active at Show is still there; once that has gone
  // the gate closes as if given up. The gate outlives every scene: for actions that capture
  // something, use ShowFor.
  virtual void Show(Action callbackOnSuccess, Action callbackOnFail, bool withAnimation) = 0;

  // As Show, but once `owner` is gone neither action runs, and the gate closes.
  void ShowFor(const Tracked& owner, Action callbackOnSuccess, Action callbackOnFail = {},
               bool withAnimation = true);

 protected:
  // Whom ShowFor has shown it for. Show must empty it.
  std::optional<Lifeline> _asker;

 private:
  inline static bool _isParticipatingInABTest = false;
};

namespace ParentalGateExtensions {

// Shows the gate at once. The task tells whether it was passed.
Task<bool> ShowAsync(ParentalGate& gate, bool withAnimation);

}  // namespace ParentalGateExtensions
}  // namespace Korrelo::Lumeta
