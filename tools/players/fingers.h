#pragma once

#include <map>

#include "tools/drive/driver.h"

namespace Korrelo::Lumeta {

// Real touches on a driver's screen. Points are pixels from the top left.
class Fingers {
 public:
  explicit Fingers(Driver& driver) : _driver(driver) {}

  // A finger that is down already is lifted first.
  void Press(Vec2 point, int finger = 0);
  // These do nothing with a finger that is not down.
  void Slide(Vec2 to, int frames, int finger = 0);
  void Lift(int finger = 0);
  void LiftAll();

 private:
  Driver& _driver;
  std::map<int, Vec2> _down;
};

// Where a point of the world is on the screen.
Vec2 PixelOf(Vec2 worldPoint);
bool IsOnScreen(Vec2 pixel);

}  // namespace Korrelo::Lumeta
