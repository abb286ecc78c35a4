#pragma once

#include <vector>

namespace Korrelo {
class Scene;
}

namespace Korrelo::Lumeta {

struct GameScene {
  const char* name;
  void (*build)(Scene&);
};

// One for each folder of games/, by number, and the template game last.
std::vector<GameScene> GameScenes();

}  // namespace Korrelo::Lumeta
