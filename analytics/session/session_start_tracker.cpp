/*
 * Sends a session start: the description made for the locale, plus the attribution id, which is
 * JSON null when absent.
 */
#include "analytics/session/session_start_tracker.h"

#include <nlohmann/json.hpp>

namespace Korrelo::Lumeta {

void SessionStartTracker::TrackSessionBegin(const std::string& locale,
                                            const NullableString& appsflyerId) {
  Payload payload = DescribeSession(locale);
  payload["appsflyer_id"] = ToJson(appsflyerId);
  _analyticsSender->TrackSessionStart(std::move(payload));
}

}  // namespace Korrelo::Lumeta
