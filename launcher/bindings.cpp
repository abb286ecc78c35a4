#include "app/seams/parental_gate_state.h"
#include "launcher/launch.h"
#include "parents/gate/parental_gate_math.h"

namespace Korrelo::Lumeta {

// The calls that app/ and gameplay/ make into the folders above them.
void BindSeams() { TheParentalGateState().IsPopupShown = ParentalGateMath::IsShown; }

}  // namespace Korrelo::Lumeta
