#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

class ApplicationPauseCompositor : public Component {
 public:
  // True when the app has just lost focus, false when it has regained it.
  Event<bool> OnApplicationPaused;

 private:
  void OnFocus(bool hasFocus) override { OnApplicationPaused.Raise(!hasFocus); }
};

}  // namespace Korrelo::Lumeta
