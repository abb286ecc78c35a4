/*
 * Ties a request for the gate to the lifetime of whoever made it, and offers the gate as an
 * awaitable task. The showing itself is left to ParentalGateMath.
 */
#include "parents/gate/parental_gate.h"

#include "engine/async/completion.h"
#include "parents/gate/parental_gate_math.h"

namespace Korrelo::Lumeta {
namespace {

ParentalGate::Action WhileAlive(const Tracked& owner, ParentalGate::Action action) {
  // An empty action stays empty, so that the gate's own test for one still works.
  if (!action) return {};
  return [lifeline = owner.GetLifeline(), action = std::move(action)] {
    if (lifeline.IsAlive()) action();
  };
}

}  // namespace

ParentalGate& ParentalGate::GetInstance(bool participateInABTest) {
  _isParticipatingInABTest = participateInABTest;
  ParentalGateMath::instance->SetDifficultyLevel(false);
  return *ParentalGateMath::instance;
}

void ParentalGate::ShowFor(const Tracked& owner, Action callbackOnSuccess, Action callbackOnFail,
                           bool withAnimation) {
  Show(WhileAlive(owner, std::move(callbackOnSuccess)),
       WhileAlive(owner, std::move(callbackOnFail)), withAnimation);
  // Must follow Show, which empties _asker for callers that name no owner.
  _asker = owner.GetLifeline();
}

Task<bool> ParentalGateExtensions::ShowAsync(ParentalGate& gate, bool withAnimation) {
  const Completion<bool> isPassed;
  gate.Show([isPassed] { isPassed.Set(true); }, [isPassed] { isPassed.Set(false); }, withAnimation);
  return isPassed.Result();
}

}  // namespace Korrelo::Lumeta
