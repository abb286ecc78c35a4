#pragma once

#include "engine/scene/scene.h"
#include "gameplay/ending/final_popup.h"

// The two ways out of a game.
namespace Korrelo::Lumeta {

FinalPopup& AddFinalPopup(Scene& scene);
// Named "BackButton", at the top left of the safe area.
void AddBackButton(Scene& scene);

}  // namespace Korrelo::Lumeta
