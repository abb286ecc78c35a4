/*
 * Shows the gate and turns its two callbacks into the true or false that WaitForResultAsync hands
 * out.
 */
#include "services/update/parental_gate_service.h"

#include "parents/gate/parental_gate_math.h"

namespace Korrelo::Lumeta {

Task<> MathParentalGateService::ShowAsync(CancelToken token) {
  constexpr float kFlyInTime = 0.7f;
  // Renewed before showing, so an earlier answer cannot pass for this one.
  _parentGateComplete = {};
  ParentalGateMath::instance->ShowFor(
      *this, [this] { _parentGateComplete.Set(true); }, [this] { _parentGateComplete.Set(false); },
      /*withAnimation=*/true);
  co_await Seconds(kFlyInTime, token);
}

}  // namespace Korrelo::Lumeta
