#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace Korrelo::Lumeta {

// In the VFXManager of every game.
inline constexpr std::string_view kStarsEffect = "stars";
inline constexpr std::string_view kConfettiEffect = "confetti";

void AddEffectsRegistry(SceneObject& object);

}  // namespace Korrelo::Lumeta
