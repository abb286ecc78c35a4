/*
 * Reports a success for the variant stored on this install and remembers the outcome.
 * PostABTestSuccess normally sends only while a report is due. OnSuccess then ends the matter with
 * Success, while OnFail stores SuccessFail, which makes ABTestRequester send the report again at
 * the next start.
 */
#include "analytics/experiments/ab_test_result_poster.h"

#include "analytics/experiments/ab_test_requester.h"
#include "analytics/experiments/ab_test_status.h"
#include "analytics/experiments/experiment_records.h"
#include "app/storage/app_preferences.h"
#include "app/web/web_content_requester.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void ABTestResultPoster::PostABTestSuccess(AppStorageKey storageKey) {
  if (!ABTestRequester::HasTestOnThisPlatform()) return;
  // An install without a status counts as Launched, so the lookup of its variant below decides.
  const ABTestStatus status = ReadABTestStatus(ABTestStatus::Launched);
  const bool isDue = status == ABTestStatus::Launched || status == ABTestStatus::SuccessFail;
  if (!isDue && !_useDebugOptions) return;

  const std::optional<ExperimentData> report =
      _useDebugOptions
          ? ExperimentData{_experimentKey, _variantKey}
          : ExperimentData::Parse(AppPreferences::GetString(AppSection::ABTest, storageKey));
  if (!report) {
    Log::Info("ABTestResultPoster: no experiment is stored under [{}]", NameOf(storageKey));
    return;
  }
  Object().Require<WebContentRequester>().SendPostRequest(_successUrl, report->ToJson());
}

void ABTestResultPoster::OnSuccess(const std::string& response) {
  const std::optional<SuccessResponseData> reply = SuccessResponseData::Parse(response);
  if (!reply) {
    Log::Error("ABTestResultPoster Response: cannot be read");
  } else if (reply->error.code == 0) {
    StoreABTestStatus(ABTestStatus::Success);
    Log::Info("ABTestResultPoster Response: SUCCESS");
  }
}

void ABTestResultPoster::OnFail() {
  Log::Info("ABTestResultPoster OnFail");
  StoreABTestStatus(ABTestStatus::SuccessFail);
}

}  // namespace Korrelo::Lumeta
