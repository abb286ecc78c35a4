#pragma once

#include "platform/base/geometry.h"

namespace Korrelo {

enum class ScreenOrientation {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5,
};

// The app's screen as it is now, in pixels from the bottom left.
namespace Screen {

Vec2 Size();
int Width();
int Height();
bool IsLandscape();
float Dpi();
// The part that no notch or rounded corner hides.
Rect SafeArea();

// Always one of the four sides.
ScreenOrientation Orientation();
// A side holds the screen there. AutoRotation, as Unknown, lets it turn among the allowed sides.
void SetOrientation(ScreenOrientation orientation);
// At first the two landscape sides are allowed.
void AllowAutorotation(ScreenOrientation side, bool allowed);
bool IsAutorotationAllowed(ScreenOrientation side);

}  // namespace Screen
}  // namespace Korrelo
