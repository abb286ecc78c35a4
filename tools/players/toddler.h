#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tools/players/fingers.h"

namespace Korrelo::Lumeta {

// A player without a plan: taps, drags, half drags, more fingers, and the app going away for a
// moment. It likes whatever can be touched, and by luck often finds the right place for it.
class Toddler {
 public:
  Toddler(Driver& driver, std::uint32_t seed) : _driver(driver), _fingers(driver), _dice(seed) {}

  // Does one thing. It keeps away from the corner of the back button, and may leave fingers down.
  void Act();
  void LetGo() { _fingers.LiftAll(); }
  // A pixel on or near something that can be touched.
  Vec2 Thing();

 private:
  int Roll(int sides) { return static_cast<int>(_dice() % static_cast<unsigned>(sides)); }
  Vec2 Anywhere();
  Vec2 NearOneOf(std::vector<Vec2> worldPoints);
  Vec2 Place();

  Driver& _driver;
  Fingers _fingers;
  std::mt19937 _dice;
};

// What is wrong with the items of a game that has been left alone for a while: those that are
// stuck, astray, shrunken, invisible or off the screen.
std::vector<std::string> ItemsOutOfOrder();

}  // namespace Korrelo::Lumeta
