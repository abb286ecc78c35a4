#pragma once

#include <map>
#include <string>

#include "analytics/experiments/active_ab_test_list.h"
#include "app/environment/build_flags.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

class ABTestResultPoster;
struct ABTestRequest;
struct ExperimentResponseData;

// Asks the experiment service, once for an install, which variants it gets, and stores them. It
// sends through the WebContentRequester of its object, whose events are bound to OnSuccess and
// OnFail.
class ABTestRequester : public Component {
 public:
  std::string _requestUrl;
  ActiveABTestList _activeTests;
  bool _requestTestOnAwake = true;
  bool _testOnlyNewInstalls = true;

  // The experiment whose failed success report is sent again at the next start.
  AppStorageKey _currentABTestType = AppStorageKey::UnknownExperiment;
  Ref<ABTestResultPoster> _poster;

  // The stores whose builds take part.
  bool _android = true;
  bool _ios = true;
  bool _amazon = true;

  // For development: DELETES EVERY PREFERENCE, and asks with these values.
  bool _useDebugOptions = false;
  std::string _bundleId;
  std::string _platform = "ios";
  std::string _experimentKey;

  // False until a requester has been created.
  static bool HasTestOnThisPlatform();

  // True when a request was sent.
  bool TryRequestABTest();
  void RequestABTest() { TryRequestABTest(); }

  void OnSuccess(const std::string& response);
  void OnFail();

 protected:
  void OnCreate() override;

 private:
  void ListTestingPlatforms() const;
  ABTestRequest BuildRequest() const;
  void StoreAssignment(ExperimentResponseData experiment) const;

  inline static std::map<Store, bool> _testingPlatforms;
  inline static bool s_appPreviouslyInstalled = false;
};

}  // namespace Korrelo::Lumeta
