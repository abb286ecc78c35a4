#pragma once

namespace Korrelo::Lumeta {

// Runs frames in real time until the window is closed, the app quits or the process is asked to
// end. It sleeps between frames.
void RunFrameLoop();

}  // namespace Korrelo::Lumeta
