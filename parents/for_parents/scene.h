#pragma once

#include <memory>

#include "parents/config/for_parents_settings.h"

namespace Korrelo::Lumeta::ForParents {

// "ForParents".
void BuildScene(Scene& scene);

// This app's settings of the area. It is also the resource "ForParentsSettings".
const std::shared_ptr<ForParentsSettings>& Settings();
void RegisterSettings();

}  // namespace Korrelo::Lumeta::ForParents
