#pragma once

#include <string>
#include <vector>

#include "tools/sound/wave.h"

namespace Korrelo::SoundBuild {

// A tone that slides through evenly spaced pitches (in Hz): the stuff of chirps, springs and small
// animals. The timbre is "sine", "soft", "reed", or the vowels that a small mouth passes through,
// such as "miau" (m is a hum).
Wave Glide(const std::string& timbre, double seconds, const std::vector<double>& pitches);

}  // namespace Korrelo::SoundBuild
