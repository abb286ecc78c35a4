#pragma once

#include <string_view>

#include "platform/base/log.h"

namespace Korrelo::Lumeta {

// Where the event client's diagnostics go: nowhere. Write them out here while looking for a fault.
struct MMPLog {
  static void Log(std::string_view /*message*/, Korrelo::Log::Level = Korrelo::Log::Level::Info) {}
};

}  // namespace Korrelo::Lumeta
