#pragma once

#include "tools/server/loopback_server.h"

// One function and one file for each service.
namespace Korrelo::Endpoints {

void AddAttribution(LoopbackServer& server);
void AddBundles(LoopbackServer& server);
void AddEvents(LoopbackServer& server);
void AddExperiments(LoopbackServer& server);
void AddShelf(LoopbackServer& server);
void AddForParents(LoopbackServer& server);
void AddVersions(LoopbackServer& server);

}  // namespace Korrelo::Endpoints
