#include "engine/scene/scenes.h"
#include "launcher/game_table.h"
#include "launcher/launch.h"

namespace Korrelo::Lumeta {

void RegisterScenes() {
  for (const auto& [name, build] : GameScenes()) Scenes::Register(name, build);
}

}  // namespace Korrelo::Lumeta
