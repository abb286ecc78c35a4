#pragma once

#include "tools/sound/recipe.h"
#include "tools/sound/wave.h"

namespace Korrelo::SoundBuild {

// Cuts the silence from both ends, leaving no click.
void Trim(Wave& wave);

// Makes a finished clip of a mix: trims it or closes its loop, and sets its level.
void Master(Wave& wave, const Recipe& recipe);

}  // namespace Korrelo::SoundBuild
