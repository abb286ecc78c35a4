#pragma once

namespace Korrelo {
class Scene;
}

namespace Korrelo::Lumeta::Garden {

// A test scene that shows most of the engine at a glance: a backdrop, a rig, an apple to drag to
// Korrelo, a melody, and four scripts that need shaping.
void BuildScene(Scene& scene);

}  // namespace Korrelo::Lumeta::Garden
