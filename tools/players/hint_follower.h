#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tools/players/fingers.h"

namespace Korrelo::Lumeta {

// The end-of-game pop-up is open.
bool IsGameOver();

// A player who knows nothing about any game: it waits for the hint hand, and does what that shows.
class HintFollower {
 public:
  explicit HintFollower(Driver& driver) : _driver(driver), _fingers(driver) {}

  // Called as the hand of each hint becomes clear to see, and in the middle of each move.
  std::function<void()> onHintShown = [] {};
  std::function<void()> onHeld = [] {};

  // Plays until the pop-up opens. Gives the reason when it cannot get there.
  std::optional<std::string> PlayToEnd();

 private:
  struct Move {
    Vec2 from;
    Vec2 to;
  };

  std::optional<Move> WatchHand();
  void Perform(const Move& move);
  void NudgeAnyItem();

  Driver& _driver;
  Fingers _fingers;
};

}  // namespace Korrelo::Lumeta
