#include <nlohmann/json.hpp>

#include "engine/json/json.h"
#include "tools/server/endpoints.h"

namespace Korrelo {
namespace {

// Puts every install in the control group of each experiment that it names.
ServerReply AssignVariants(const ServerRequest& request) {
  const nlohmann::json asked = ParseUntrustedJson(request.body);
  if (!asked.contains("experiment_key")) return {.status = 400};

  nlohmann::ordered_json experiments = nlohmann::ordered_json::array();
  for (const nlohmann::json& key : asked["experiment_key"]) {
    experiments.push_back({{"experiment_key", key},
                           {"variant_key", "control"},
                           {"environment", "sample"},
                           {"target", "all"}});
  }
  return {CompactJson(experiments)};
}

}  // namespace

void Endpoints::AddExperiments(LoopbackServer& server) {
  server.Post("/apps/ab-testing", AssignVariants);
  server.Post("/apps/ab-testing/success", [](const ServerRequest&) {
    return ServerReply{R"({"data":"ok","error":{"code":0}})"};
  });
}

}  // namespace Korrelo
