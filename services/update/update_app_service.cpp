/*
 * Compares the app's build number with the version service's minimum and latest, then shows the
 * pop-up if an update is due. GetUpdateStatus gets the numbers and decides.
 * ValidateAppVersionAsync hands a soft or forced result to ShowPopupAndWait and otherwise ends at
 * once.
 */
#include "services/update/update_app_service.h"

#include <stdexcept>

#include "app/environment/context.h"
#include "app/native/my_native_bindings.h"
#include "engine/device/application.h"
#include "platform/base/log.h"
#include "services/update/update_app_analytics.h"
#include "services/update/update_app_popup_service.h"
#include "services/update/update_app_request_data_service.h"

namespace Korrelo::Lumeta {
namespace {

int RequireBuildNumber(const std::string& text) {
  if (const std::optional<int> number = ParseBuildNumber(text)) return *number;
  throw std::invalid_argument("\"" + text + "\" is not a build number");
}

int BuildOf(const std::optional<VersionModel>& version) {
  if (!version) throw std::invalid_argument("The version service's reply lacks a version");
  return RequireBuildNumber(version->Build);
}

UpdateType Compare(int current, const UpdateAppRequestModel& versions) {
  // Both are read before comparing, so a reply without a usable latest build throws even when the
  // minimum alone would decide. With minimum 100 and latest 120, build 90 gives Force, 100 and 119
  // give Soft, and 120 gives None.
  const int minimum = BuildOf(versions.MinimumRequired);
  const int latest = BuildOf(versions.Latest);
  if (current < minimum) return UpdateType::Force;
  return current < latest ? UpdateType::Soft : UpdateType::None;
}

}  // namespace

Task<> UpdateAppService::ValidateAppVersionAsync(CancelToken token) {
  const UpdateType type = co_await GetUpdateStatus(token);
  if (type != UpdateType::None) co_await ShowPopupAndWait(type, token);
}

Task<UpdateType> UpdateAppService::GetUpdateStatus(CancelToken token) {
  if (Context::IsEditor() && !_updateAppData.EnableInEditor()) co_return UpdateType::None;

  // Parsed before the request is sent, so a bad number throws without going to the network. An
  // editor build left at the default 0 gets Force from any minimum above 0.
  const int current = Context::IsEditor() ? _updateAppData.BuildNumber()
                                          : RequireBuildNumber(MyNativeBindings::GetBuildNumber());
  const auto versions = co_await _requestDataService.GetAppVersionDataAsync(
      Application::PackageId(),
      UpdateAppExtensions::GetPlatformName(UpdateAppExtensions::CurrentStoreType()), token);
  // A failed request lets the app go on, but ValidateUpdate is not called, since nothing was
  // compared.
  if (!versions) co_return UpdateType::None;

  const UpdateType status = Compare(current, *versions);
  Log::Info("[UpdateAppService] Update status: {}", NameOf(status));
  if (status == UpdateType::None) _updateAppAnalytics.ValidateUpdate();
  co_return status;
}

Task<> UpdateAppService::ShowPopupAndWait(UpdateType type, CancelToken token) {
  // Shown first, because WaitForPopupHideAsync throws when no showing is open.
  co_await _updateAppPopupService.ShowAsync(type, token);
  co_await _updateAppPopupService.WaitForPopupHideAsync(token);
}

}  // namespace Korrelo::Lumeta
