#include "launcher/launch.h"

#include "engine/scene/scenes.h"

namespace Korrelo::Lumeta {

void Launch(const std::string& scene) {
  BindSeams();
  RunStartHooks();
  Scenes::Register("StartUp", [scene](Scene& startUp) { BuildStartUpScene(startUp, scene); });
  Scenes::Load("StartUp");
  Scenes::ApplyChanges();
}

}  // namespace Korrelo::Lumeta
