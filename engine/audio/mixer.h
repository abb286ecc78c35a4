#pragma once

#include <string>
#include <vector>

// All that is heard, whoever plays it.
namespace Korrelo::Mixer {

// Once a frame, after the late updates. Nothing is heard while the window is minimised.
void Step(float realSeconds);

// The names of the clips started since the last call, in order.
std::vector<std::string> TakeStarted();
// The names of the clips that play now, oldest first. A muted clip plays; a paused one does not.
std::vector<std::string> Playing();
// The loudest mixed sample since the last call, 0 to 1.
float TakePeak();

}  // namespace Korrelo::Mixer
