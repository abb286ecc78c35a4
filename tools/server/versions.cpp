#include "tools/server/endpoints.h"
#include "tools/server/samples.h"

namespace Korrelo {

// The sample is read for each request: raise its build numbers to see the update pop-up.
void Endpoints::AddVersions(LoopbackServer& server) {
  server.Post("/version-manager/shared-api/check-version",
              [](const ServerRequest&) { return SampleFile("versions.json"); });
}

}  // namespace Korrelo
