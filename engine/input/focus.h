#pragma once

#include "engine/core/event.h"

namespace Korrelo::Input {

// What Component::OnFocus hears, for listeners that are not components.
inline Event<bool> focusChanged;

}  // namespace Korrelo::Input
