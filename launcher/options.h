#pragma once

#include "platform/desktop/run_options.h"

namespace Korrelo::Lumeta {

// Ends the process after --help, and with one line and status 2 after a bad option. The scenes
// must have been registered.
RunOptions ReadOptionsOrExit(int argc, const char* const* argv);

}  // namespace Korrelo::Lumeta
