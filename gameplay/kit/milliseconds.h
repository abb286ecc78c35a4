#pragma once

#include "engine/async/waits.h"

namespace Korrelo::Lumeta {

// Truncated.
constexpr int ToMilliseconds(float seconds) { return static_cast<int>(seconds * 1000); }

// A wait of that many seconds, less any fraction of a millisecond.
inline Seconds WholeMilliseconds(float seconds) {
  return Seconds(static_cast<float>(ToMilliseconds(seconds)) / 1000);
}

}  // namespace Korrelo::Lumeta
