#pragma once

#include <string>
#include <vector>

#include "app/storage/storage_keys.h"

namespace Korrelo::Lumeta {

struct ABTestPair {
  std::string ExperimentKey;
  // Where, in the section ABTest, the install's variant is stored.
  AppStorageKey TestType;
};

// The experiments that this app takes part in.
struct ActiveABTestList {
  std::vector<std::string> GetExperimentKeys() const;
  // UnknownExperiment for one that is not listed.
  AppStorageKey GetStorageKey(const std::string& experimentKey) const;

  std::vector<ABTestPair> _thisAppActiveTests;
};

}  // namespace Korrelo::Lumeta
