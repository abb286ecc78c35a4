#pragma once

#include "gameplay/kit/runner_kit.h"

namespace Korrelo::Lumeta {

// Adds an item, its outline at `place` and its living version, for a ComeAliveAction. The item is
// the rig's picture at rest; alive, it answers a tap with the sound of its own name.
void AddLivingThing(const RunnerKit& kit, const std::string& rig, Vec2 place);

}  // namespace Korrelo::Lumeta
