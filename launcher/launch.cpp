/*
 * Starts the app: hooks are bound first, then the start hooks run, and the start-up scene is built
 * last, when it can rely on both.
 */
#include "launcher/launch.h"

#include "engine/scene/scenes.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void Launch(const std::string& scene) {
  // Subscribed before the first load, so that the start-up scene is logged too.
  Scenes::loaded.Subscribe(Scenes::Kept(),
                           [](Scene& loaded) { Log::Info("Loaded the scene {}", loaded.Name()); });
  BindSeams();
  RunStartHooks();
  Scenes::Register("StartUp", [scene](Scene& startUp) { BuildStartUpScene(startUp, scene); });
  Scenes::Load("StartUp");
  Scenes::ApplyChanges();
}

}  // namespace Korrelo::Lumeta
