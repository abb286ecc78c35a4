#include "tools/server/lumeta_server.h"

#include "tools/server/endpoints.h"
#include "tools/server/samples.h"

namespace Korrelo {

LumetaServer::LumetaServer(int port) : LoopbackServer(port) {
  Get("*", [](const ServerRequest& request) { return SampleFile(request.path); });
  Get("/", [](const ServerRequest&) { return SampleFile("index.txt"); });

  Endpoints::AddAttribution(*this);
  Endpoints::AddBundles(*this);
  Endpoints::AddEvents(*this);
  Endpoints::AddExperiments(*this);
  Endpoints::AddShelf(*this);
  Endpoints::AddForParents(*this);
  Endpoints::AddVersions(*this);
}

}  // namespace Korrelo
