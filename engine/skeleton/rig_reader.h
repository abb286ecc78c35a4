#pragma once

#include <string_view>

#include "engine/skeleton/rig.h"

namespace Korrelo {

// A root and nothing else.
Rig BareRig();

// Throws, with a text for the rig's author, at the first thing that is wrong.
Rig ReadRig(std::string_view path);

}  // namespace Korrelo
