#pragma once

#include <functional>
#include <string>

#include "tools/sound/recipe.h"
#include "tools/sound/wave.h"

namespace Korrelo::SoundBuild {

// Makes a recipe's clip with SoX, abc2midi, FluidSynth and espeak-ng. `fileOfClip` gives the
// rendered file of a clip that the recipe reuses. Throws with what a program had to say.
Wave Render(const Recipe& recipe, const std::function<std::string(const std::string&)>& fileOfClip);

}  // namespace Korrelo::SoundBuild
