#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "tools/players/fingers.h"

namespace Korrelo::Lumeta {

class Minder;

// A grown-up who finds the way out of any scene, by touch and the back key, whatever state a child
// has left it in.
class Guide {
 public:
  Guide(Driver& driver, const Minder& minder, std::uint32_t seed)
      : _driver(driver), _minder(minder), _fingers(driver), _dice(seed) {}

  // Returns when another scene has loaded, or the app has quit. The menu is left by `door`, the
  // name of one of its icons or buttons. Throws std::runtime_error when there is no way out.
  void LeaveScene(const std::string& door);
  // Does nothing while the gate's keys take no touches.
  void SolveGate();

 private:
  void TakeStep(const std::string& door);
  void WalkMenu(const std::string& door);
  void ScrollTowards(Vec2 worldPoint);
  void TapAnyButton();
  // False when it is out of reach.
  bool Tap(const std::string& name);
  void TapAt(Vec2 pixel);

  Driver& _driver;
  const Minder& _minder;
  Fingers _fingers;
  std::mt19937 _dice;
};

}  // namespace Korrelo::Lumeta
