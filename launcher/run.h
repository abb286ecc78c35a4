#pragma once

#include <functional>

#include "platform/desktop/run_options.h"

namespace Korrelo::Lumeta {

// One whole run for a person, in a real window. `onLaunched` is called before the first frame.
// Throws std::runtime_error when there is no display.
void RunInWindow(const RunOptions& options, const std::function<void()>& onLaunched = [] {});

}  // namespace Korrelo::Lumeta
