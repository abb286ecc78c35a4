#pragma once

#include <string>

#include "engine/particles/particle_emitter.h"
#include "games/game10/particles_spawner.h"

namespace Korrelo::Lumeta::Game10 {

// The cloud in which a thing of that colour vanishes. `size` is the thing's, in units.
VFXHandler Puff(const std::string& name, Color color, float size);
// Sparkles that drift up about a finished object.
ParticleSettings Glitter(Color color);
// The stream from the spout of the tipped kettle to its cup.
ParticleSettings Tea();

}  // namespace Korrelo::Lumeta::Game10
