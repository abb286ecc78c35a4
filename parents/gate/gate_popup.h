#pragma once

#include "parents/gate/parental_gate_math.h"

namespace Korrelo::Lumeta {

// Builds the gate, hidden. It belongs in the start-up scene.
ParentalGateMath& AddParentalGate(Scene& scene);

}  // namespace Korrelo::Lumeta
