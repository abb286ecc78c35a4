/*
 * Awaits a request through the toolkit's manager and logs the id, or a failure text when it is
 * empty, which is how bridge failures and timeouts arrive.
 */
#include "analytics/identifiers/app_set_id_usage_example.h"

#include "analytics/identifiers/app_set_id_manager.h"
#include "platform/base/log.h"

namespace Korrelo::Services::Analytics::AppSetID {

Task<> AppSetIdUsageExample::LogAppSetId() {
  try {
    const std::string id = co_await AppSetIdManager::GetAppSetIdAsync();
    Log::Info("{}", id.empty() ? "Failed to get App Set ID" : "Got App Set ID: " + id);
  } catch (const std::exception& error) {
    Log::Error("Error getting App Set ID: {}", error.what());
  }
}

}  // namespace Korrelo::Services::Analytics::AppSetID
