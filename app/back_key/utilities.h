/*
 * Converts seconds to milliseconds, cutting off the fraction: 0.0125 gives 12.
 */
#pragma once

namespace Korrelo::Lumeta::Utilities {

constexpr int FloatSecToIntMs(float seconds) { return static_cast<int>(seconds * 1000); }

}  // namespace Korrelo::Lumeta::Utilities
