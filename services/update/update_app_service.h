#pragma once

#include "engine/async/task.h"
#include "services/update/update_type.h"

namespace Korrelo::Lumeta {

class IUpdateAppPopupService;
class UpdateAppAnalytics;
class UpdateAppRequestDataService;
struct UpdateAppData;

// Decides whether this build may go on, and asks for an update when there is one.
class UpdateAppService : public Tracked {
 public:
  UpdateAppService(const UpdateAppData& data, UpdateAppRequestDataService& requests,
                   IUpdateAppPopupService& popup, UpdateAppAnalytics& analytics)
      : _updateAppData(data),
        _requestDataService(requests),
        _updateAppAnalytics(analytics),
        _updateAppPopupService(popup) {}

  // Ends when the app may go on: never, while an update is forced.
  Task<> ValidateAppVersionAsync(CancelToken token);
  // None when the request fails. Throws when a build number is missing or is not a number.
  Task<UpdateType> GetUpdateStatus(CancelToken token);
  Task<> ShowPopupAndWait(UpdateType type, CancelToken token);

 private:
  const UpdateAppData& _updateAppData;
  UpdateAppRequestDataService& _requestDataService;
  UpdateAppAnalytics& _updateAppAnalytics;
  IUpdateAppPopupService& _updateAppPopupService;
};

}  // namespace Korrelo::Lumeta
