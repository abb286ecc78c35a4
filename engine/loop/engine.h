#pragma once

// The frame, and the beginning and the end of a run. The device must be set for all of it.
namespace Korrelo::Engine {

enum class Drawing { Skip, Draw };

void Start();
// `realDelta` is the time since the last frame, in seconds.
void RunFrame(float realDelta, Drawing drawing);
// The window has been closed.
bool IsClosing();
// Tells the components that the app quits, then destroys everything.
void Stop();

}  // namespace Korrelo::Engine
