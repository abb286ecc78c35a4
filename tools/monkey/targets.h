#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

// Where a touch would land on something, as the screen is now. Points are pixels from the top left.
namespace Korrelo::Lumeta::Targets {

// Nothing when no active object has that name, or it is off the screen or covered.
std::optional<Vec2> Named(std::string_view name);
// Of every button that is on the screen and not covered.
std::vector<Vec2> Buttons();

}  // namespace Korrelo::Lumeta::Targets
