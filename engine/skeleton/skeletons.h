#pragma once

namespace Korrelo::Skeletons {

// The frame's step: plays on every skeleton that is enabled and active, in game time.
void AdvanceAll();

}  // namespace Korrelo::Skeletons
