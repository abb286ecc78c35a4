#pragma once

#include "engine/scene/scene.h"

namespace Korrelo::Lumeta {

// "MainMenu": the start screen on top of a landscape, through which a path winds past the games.
void BuildMainMenuScene(Scene& scene);

}  // namespace Korrelo::Lumeta
