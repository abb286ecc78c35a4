/*
 * Keeps the wish for how the screen is turned, and works out which side is up. Each change of the
 * wish or of the allowed sides asks the window for a shape again. The window is asked only for
 * wide, tall or either, so Orientation picks between the two sides of a shape from the state kept
 * here.
 */
#include "engine/device/screen.h"

#include <set>

#include "platform/device/device.h"
#include "platform/device/window.h"

namespace Korrelo::Screen {
namespace {

using enum ScreenOrientation;

struct Rotation {
  ScreenOrientation wanted = AutoRotation;
  // Autorotation stays here for as long as it may.
  ScreenOrientation lastHeld = LandscapeLeft;
  std::set<ScreenOrientation> allowed = {LandscapeLeft, LandscapeRight};

  // A side that was set outright may show even if autorotation does not allow it.
  bool MayShow(ScreenOrientation side) const {
    return wanted == AutoRotation ? allowed.contains(side) : side == wanted;
  }
};

Rotation& TheRotation() {
  static Rotation rotation;
  return rotation;
}

Window& TheWindow() { return *TheDevice().window; }

void RequestShape() {
  const Rotation& rotation = TheRotation();
  const bool wide = rotation.MayShow(LandscapeLeft) || rotation.MayShow(LandscapeRight);
  const bool tall = rotation.MayShow(Portrait) || rotation.MayShow(PortraitUpsideDown);
  // Equal when both shapes may show, and also when no side is allowed at all.
  if (wide == tall) return TheWindow().RequestShape(ScreenShape::Any);
  TheWindow().RequestShape(wide ? ScreenShape::Landscape : ScreenShape::Portrait);
}

}  // namespace

Vec2 Size() { return Vec2(TheWindow().ScreenSize()); }
int Width() { return TheWindow().ScreenSize().x; }
int Height() { return TheWindow().ScreenSize().y; }
bool IsLandscape() { return Width() > Height(); }
float Dpi() { return TheWindow().Dpi(); }

Rect SafeArea() {
  const Rect fromTop = TheWindow().SafeArea();
  const float height = Size().y;
  // The window counts from the top, so the edges trade places: at a height of 1000, 50 to 980
  // becomes 20 to 950.
  return {{fromTop.min.x, height - fromTop.max.y}, {fromTop.max.x, height - fromTop.min.y}};
}

ScreenOrientation Orientation() {
  const Rotation& rotation = TheRotation();
  const ScreenOrientation usual = IsLandscape() ? LandscapeLeft : Portrait;
  const ScreenOrientation flipped = IsLandscape() ? LandscapeRight : PortraitUpsideDown;
  // The flipped side needs leave to show, and must be either the last one held or the only one of
  // its shape that may show.
  const bool isFlipped =
      rotation.MayShow(flipped) && (rotation.lastHeld == flipped || !rotation.MayShow(usual));
  return isFlipped ? flipped : usual;
}

void SetOrientation(ScreenOrientation orientation) {
  Rotation& rotation = TheRotation();
  rotation.wanted = orientation == Unknown ? AutoRotation : orientation;
  // Kept on a return to AutoRotation, so a screen held at LandscapeRight stays there if that side
  // is allowed.
  if (rotation.wanted != AutoRotation) rotation.lastHeld = orientation;
  RequestShape();
}

void AllowAutorotation(ScreenOrientation side, bool allowed) {
  if (allowed) {
    TheRotation().allowed.insert(side);
  } else {
    TheRotation().allowed.erase(side);
  }
  RequestShape();
}

bool IsAutorotationAllowed(ScreenOrientation side) { return TheRotation().allowed.contains(side); }

}  // namespace Korrelo::Screen
