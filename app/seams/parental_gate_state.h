#pragma once

#include <functional>

namespace Korrelo::Lumeta {

// What the music and the in-game back button know of the parental gate, which lies above them.
// launcher/bindings.cpp binds it.
struct ParentalGateState {
  // From the moment the gate is shown until it has finished closing. No gate counts as not shown.
  std::function<bool()> IsPopupShown = [] { return false; };
};

ParentalGateState& TheParentalGateState();

}  // namespace Korrelo::Lumeta
