#pragma once

#include "app/variables/events.h"
#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Raises its event a while after it is asked to.
class PostponedAction : public Component {
 public:
  void InvokeAction() { _pending = Run(RaiseLater()); }
  // Calls off the latest request only.
  void ResetActionDelay() const { _pending.Stop(); }

  float _delay = 1;
  CustomEvent _actionResponse;

 private:
  Routine RaiseLater();

  RunHandle _pending;
};

// Passes a tap on its object on to its event.
class ClickCollider : public Component, public ClickHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override;

  CustomEvent _clickHandler;
};

}  // namespace Korrelo::Lumeta
