#pragma once

namespace Korrelo::Lumeta {

// Each scene's load, painted frame and driver's step at 1920x1080, before the GPU's share. It needs
// no display, and takes the benchmark library's options. Gives the exit status.
int RunCases(int argc, char** argv);

}  // namespace Korrelo::Lumeta
