#pragma once

#include <string>

#include "tools/sound/recipe.h"

namespace Korrelo::SoundBuild {

// Makes `outFolder` hold PATH.wav for every recipe, and nothing else. Clips are kept in
// `cacheFolder` under a hash of all that went into them, and only those not found there are
// rendered; several builds may share it at once. Returns how many were rendered, or throws with
// every failure.
int BuildLibrary(const Recipes& recipes, const std::string& outFolder,
                 const std::string& cacheFolder);

}  // namespace Korrelo::SoundBuild
