#include "engine/scene/scenes.h"
#include "launcher/launch.h"

namespace Korrelo::Lumeta {

void BuildStartUpScene(Scene&, const std::string& sceneInsteadOfIntro) {
  if (!sceneInsteadOfIntro.empty()) Scenes::Load(sceneInsteadOfIntro);
}

}  // namespace Korrelo::Lumeta
