#pragma once

#include "analytics/experiments/experiment_records.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Experiments are not told to the analytics SDK. This only checks that their names would suit it.
class ABTestFirebaseUserPropertySetter : public Component {
 public:
  static constexpr bool FirebaseOn = false;
  bool IsFirebaseInitialized = true;

  void OnSuccess(const std::string& /*response*/) {}
  Task<> ProcessExperiments(std::vector<ExperimentResponseData> experiments);
};

}  // namespace Korrelo::Lumeta
