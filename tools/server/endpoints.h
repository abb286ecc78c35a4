#pragma once

#include "tools/server/loopback_server.h"

// One function and one file for each service.
namespace Korrelo::Endpoints {

void AddEvents(LoopbackServer& server);

}  // namespace Korrelo::Endpoints
