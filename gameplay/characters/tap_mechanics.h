#pragma once

#include "engine/input/handlers.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

// Something in a game that answers a finger landing on it and lifting again.
class TapMechanics : public PointerDownHandler, public PointerUpHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { Log::Info("On Pointer Down"); }
  void OnPointerUp(const PointerEvent&) override { Log::Info("On Pointer Up"); }
};

}  // namespace Korrelo::Lumeta
