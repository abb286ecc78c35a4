#pragma once

#include "parents/area/for_parents_controller.h"

namespace Korrelo::Lumeta::ForParents {

// Adds the menu, and the top bar and dimmer of its drawer, to the controller's canvas.
void AddPageMenu(ForParentsController& controller);

}  // namespace Korrelo::Lumeta::ForParents
