/*
 * Gets an install's experiment variants and keeps them in the preferences. The stored ABTestStatus
 * steers it across runs: TryRequestABTest sends only while that is NotRequested, and the answer
 * arrives later in OnSuccess or OnFail, which move it on. OnCreate must run first, as it fills the
 * static platform table and the old-install flag that the request depends on.
 */
#include "analytics/experiments/ab_test_requester.h"

#include "analytics/experiments/ab_test_result_poster.h"
#include "analytics/experiments/ab_test_status.h"
#include "analytics/experiments/experiment_records.h"
#include "app/environment/context.h"
#include "app/storage/app_preferences.h"
#include "app/web/web_content_requester.h"
#include "engine/device/application.h"
#include "engine/device/prefs.h"
#include "parents/shelf_data/shelf_data.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

constexpr const char* kEnvironment = "production";

}  // namespace

// operator[] adds a missing store as false, so a store that ListTestingPlatforms does not list
// takes no part.
bool ABTestRequester::HasTestOnThisPlatform() { return _testingPlatforms[Context::TargetStore()]; }

void ABTestRequester::OnCreate() {
  s_appPreviouslyInstalled = ShelfData::HasShelfHash();
  ListTestingPlatforms();
  if (!HasTestOnThisPlatform()) return;

  if (_requestTestOnAwake) TryRequestABTest();
  // With no status stored, the fallback Fail keeps this quiet; only a report that failed earlier
  // is sent again.
  if (ReadABTestStatus(ABTestStatus::Fail) == ABTestStatus::SuccessFail) {
    _poster->PostABTestSuccess(_currentABTestType);
  }
}

void ABTestRequester::ListTestingPlatforms() const {
  const auto list = [](Store store, std::string_view name, bool isOn) {
    _testingPlatforms[store] = isOn;
    Log::Info("AB Testing Platforms === [{}]: {}", name, isOn ? "ON" : "OFF");
  };
  list(Store::STORE_GOOGLE_PLAY, "STORE_GOOGLE_PLAY", _android);
  list(Store::STORE_APPLE, "STORE_APPLE", _ios);
  list(Store::STORE_AMAZON, "STORE_AMAZON", _amazon);
}

bool ABTestRequester::TryRequestABTest() {
  if (!HasTestOnThisPlatform()) return false;
  // The wipe takes the stored status with it, so the check below passes, but
  // s_appPreviouslyInstalled was read before and still counts.
  if (_useDebugOptions) Prefs::DeleteAll();

  // Every install counts as an old one from its second run on, so the rule for new installs must
  // leave a status that has been reached alone.
  if (ReadABTestStatus(ABTestStatus::NotRequested) != ABTestStatus::NotRequested) return false;
  if (_testOnlyNewInstalls && s_appPreviouslyInstalled) {
    StoreABTestStatus(ABTestStatus::Fail);
    return false;
  }

  const ABTestRequest request = BuildRequest();
  Log::Info("request.BundleId: {} request.Platform: {}", request.bundle_id, request.platform);
  Object().Require<WebContentRequester>().SendPostRequest(_requestUrl, request.ToJson());
  return true;
}

ABTestRequest ABTestRequester::BuildRequest() const {
  if (_useDebugOptions) return {_bundleId, _platform, {_experimentKey}, kEnvironment};
  // Filled by position, so this order must follow the members of ABTestRequest.
  return {Application::PackageId(), Context::PlatformString(), _activeTests.GetExperimentKeys(),
          kEnvironment};
}

void ABTestRequester::OnSuccess(const std::string& response) {
  const auto experiments = ExperimentResponseData::ParseList(response);
  if (!experiments) {
    // The status stays NotRequested, so the next run tries again unless the rule for new installs
    // then sets Fail.
    Log::Error("ABTestRequester Response: cannot be read");
  } else if (experiments->empty()) {
    StoreABTestStatus(ABTestStatus::Fail);
    Log::Info("ABTestRequester Response: FAIL Empty Array");
  } else {
    // Stored whether or not a key below is known; if none is, a later report finds no variant and
    // is not sent.
    StoreABTestStatus(ABTestStatus::Launched);
    for (const ExperimentResponseData& experiment : *experiments) StoreAssignment(experiment);
  }
}

void ABTestRequester::StoreAssignment(ExperimentResponseData experiment) const {
  const AppStorageKey key = _activeTests.GetStorageKey(experiment.experiment_key.value_or(""));
  if (key == AppStorageKey::UnknownExperiment) {
    Log::Info("ABTestRequester Response: FAIL UnknownExperiment");
    return;
  }
  // Overwrites what the service sent, so the later success report carries this environment.
  experiment.environment = kEnvironment;
  AppPreferences::SetString(AppSection::ABTest, key, experiment.ToJson());
  Log::Info("ABTestRequester Response: TEST FOR [{}] IS REQUESTED SUCCESSFULLY", NameOf(key));
}

void ABTestRequester::OnFail() {
  Log::Info("ABTestRequester OnFail");
  StoreABTestStatus(ABTestStatus::Fail);
}

}  // namespace Korrelo::Lumeta
