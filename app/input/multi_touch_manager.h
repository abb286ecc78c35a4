/*
 * Passes the switch for multi-touch straight on to the engine's input.
 */
#pragma once

#include "engine/input/input.h"

namespace Korrelo::Lumeta {

struct MultiTouchManager {
  static void EnableMultiTouches(bool enabled) { Input::SetMultiTouch(enabled); }
};

}  // namespace Korrelo::Lumeta
