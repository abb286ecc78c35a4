/*
 * Accepts an attribution post if its JSON has an attributionToken key, whatever the value, and
 * answers 422 if it has none.
 */
#include <nlohmann/json.hpp>

#include "engine/json/json.h"
#include "tools/server/endpoints.h"

namespace Korrelo {

void Endpoints::AddAttribution(LoopbackServer& server) {
  server.Post("/stat/ads/apple/search-ads", [](const ServerRequest& request) {
    const bool hasToken = ParseUntrustedJson(request.body).contains("attributionToken");
    return hasToken ? ServerReply{"{}"} : ServerReply{.status = 422};
  });
}

}  // namespace Korrelo
