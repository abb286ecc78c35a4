#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tools/monkey/guide.h"
#include "tools/monkey/minder.h"
#include "tools/players/toddler.h"

namespace Korrelo {
class LoopbackServer;
}

namespace Korrelo::Lumeta {

// Romps through the whole app: all that a Toddler does, and also buttons, whole hands, the back
// key, the window, the network and the server's moods. Between romps a Guide takes it to the next
// place, so that it gets everywhere, and so that a dead end shows.
class Monkey {
 public:
  // The app must have been launched. The server, if there is one, is made to misbehave at times.
  Monkey(Driver& driver, std::uint32_t seed, LoopbackServer* server = nullptr);

  // Until it has made that many inputs, or the app has quit. Throws std::runtime_error at the first
  // thing that is wrong.
  void Play(int inputs);

  // A finger landing, moving or lifting, a key, or a change of focus, size or network.
  int Inputs() const { return _driver.EventsSent() + _otherInputs; }
  const Tally& GetTally() const { return _tally; }

 private:
  void Act();
  void Swipe();
  void Mash();
  void ChangeSurroundings();
  void UpsetServer();
  void MoveOn();
  void Calm();
  std::string NextPlace();

  int Roll(int sides) { return static_cast<int>(_dice() % static_cast<unsigned>(sides)); }
  Vec2 Anywhere();
  Vec2 OneOf(const std::vector<Vec2>& pixels);

  Driver& _driver;
  LoopbackServer* _server;
  std::mt19937 _dice;
  // For the odd sizes and the edges, apart from the dice, so that each romp takes the same turns.
  std::mt19937 _edges;
  Tally _tally;
  Minder _minder;
  Guide _guide;
  Toddler _toddler;
  Fingers _fingers;
  std::vector<std::string> _placesToGo;
  int _otherInputs = 0;
};

}  // namespace Korrelo::Lumeta
