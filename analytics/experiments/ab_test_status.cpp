/*
 * Stores the install's experiment status by name and reads it back, a text that is no known name
 * giving the caller's fallback.
 */
#include "analytics/experiments/ab_test_status.h"

#include <algorithm>

#include "app/storage/app_preferences.h"

namespace Korrelo::Lumeta {
namespace {

// Indexed by the enumerator's value, so the order must match ABTestStatus: Fail is 3 and finds
// "Fail". A respelled name would make statuses already stored read as the fallback.
constexpr std::string_view kNames[] = {"NotRequested", "Launched", "Success", "Fail",
                                       "SuccessFail"};

std::string_view StoredName(ABTestStatus status) { return kNames[static_cast<int>(status)]; }

}  // namespace

ABTestStatus ReadABTestStatus(ABTestStatus fallback) {
  const std::string name = AppPreferences::GetString(
      AppSection::ABTest, AppStorageKey::MainABTestStatus, StoredName(fallback));
  const auto found = std::ranges::find(kNames, name);
  return found == std::end(kNames) ? fallback : static_cast<ABTestStatus>(found - kNames);
}

void StoreABTestStatus(ABTestStatus status) {
  AppPreferences::SetString(AppSection::ABTest, AppStorageKey::MainABTestStatus,
                            StoredName(status));
}

}  // namespace Korrelo::Lumeta
