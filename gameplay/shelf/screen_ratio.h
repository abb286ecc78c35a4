#pragma once

namespace Korrelo::Lumeta {

// A ratio of width to height in whole hundredths, with halves going to even. Bands of screen shapes
// are told apart by these, so that 1920 x 1080 is 178 and a bound of 1.7777778 is too.
int Hundredths(float ratio);
float ScreenRatio();
// In the world, where the main camera's view ends on the right.
float RightEdgeOfView();

}  // namespace Korrelo::Lumeta
