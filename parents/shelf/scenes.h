#pragma once

#include "engine/scene/scene.h"

namespace Korrelo::Lumeta {

void BuildShelfScene(Scene& scene);
// The panel for parents, alone in a scene.
void BuildShelfForParentsScene(Scene& scene);

}  // namespace Korrelo::Lumeta
