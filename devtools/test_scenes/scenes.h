#pragma once

namespace Korrelo {
class Scene;
}

// Scenes for trying out one piece of the toolkit each. Open them with --scene.
namespace Korrelo::Lumeta {

void BuildScrollTestScene(Scene& scene);
void BuildLocaleSampleScene(Scene& scene);
void BuildShelfTestScene(Scene& scene);
void BuildDragAndDropExampleScene(Scene& scene);

}  // namespace Korrelo::Lumeta
