/*
 * Lists the app's experiment keys for a request and finds the storage key that belongs to one.
 */
#include "analytics/experiments/active_ab_test_list.h"

#include <algorithm>

namespace Korrelo::Lumeta {

std::vector<std::string> ActiveABTestList::GetExperimentKeys() const {
  std::vector<std::string> keys;
  for (const ABTestPair& test : _thisAppActiveTests) keys.push_back(test.ExperimentKey);
  return keys;
}

AppStorageKey ActiveABTestList::GetStorageKey(const std::string& experimentKey) const {
  // The key must match exactly; if two tests share one, the first wins.
  const auto test =
      std::ranges::find(_thisAppActiveTests, experimentKey, &ABTestPair::ExperimentKey);
  return test == _thisAppActiveTests.end() ? AppStorageKey::UnknownExperiment : test->TestType;
}

}  // namespace Korrelo::Lumeta
