/*
 * Waits until IsFirebaseInitialized is true, then logs the experiments whose property name would
 * be too long; it sets no property.
 */
#include "analytics/experiments/ab_test_firebase_user_property_setter.h"

#include "platform/base/log.h"

namespace Korrelo::Lumeta {

Task<> ABTestFirebaseUserPropertySetter::ProcessExperiments(
    std::vector<ExperimentResponseData> experiments) {
  constexpr std::size_t kMaxNameLength = 24;

  co_await Until([this] { return IsFirebaseInitialized; });
  for (const ExperimentResponseData& experiment : experiments) {
    const std::string name = "ab_" + experiment.experiment_key.value_or("");
    // The prefix takes three characters, so a key of 21 passes and one of 22 is logged.
    if (name.size() <= kMaxNameLength) continue;
    Log::Info("[ABTestFirebaseUserPropertySetter] Property {} is longer than {} characters.", name,
              kMaxNameLength);
  }
}

}  // namespace Korrelo::Lumeta
