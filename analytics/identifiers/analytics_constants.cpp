/*
 * Builds both clients' event URLs; the derived struct's path hides the base's, so they differ.
 */
#include "analytics/identifiers/analytics_constants.h"

#include "engine/net/net.h"

namespace Korrelo {

std::string Lumeta::AnalyticsConstants::EndpointUrl() { return Net::ServerUrl(s_EndpointURLProd); }

std::string MMP::Analytics::AnalyticsConstants::EndpointUrl() {
  return Net::ServerUrl(s_EndpointURLProd);
}

}  // namespace Korrelo
