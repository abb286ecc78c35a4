#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "services/update/update_type.h"

namespace Korrelo::Lumeta {

// What is remembered of an update that a parent went to the store for.
struct UpdateAppAnalyticsData {
  bool UpdateAccept = false;
  std::string AppVersion;  // "1.0.0 | 41"
  int VersionCode = 0;
  std::string UpdateType;  // In lower case.
};

// Reports what becomes of the update pop-up and, at a later start, whether the update came.
class UpdateAppAnalytics : public Tracked {
 public:
  using Params = std::map<std::string, std::string>;

  static constexpr const char* kBegin = "update_popup_begin";
  static constexpr const char* kUserDecline = "update_popup_user_decline";
  static constexpr const char* kSkipSoft = "update_popup_skip_soft";
  static constexpr const char* kAcceptForce = "update_popup_accept_force";
  static constexpr const char* kAcceptSoft = "update_popup_accept_soft";
  static constexpr const char* kAppUpdated = "update_popup_app_updated";
  static constexpr const char* _dataKey = "update_app_accepted";

  static Params GetBaseParams(UpdateType type);
  void SetUpdateType(UpdateType type) { _updateType = type; }

  // From this until a skip or an accept, leaving the app counts as declining and coming back as
  // beginning again.
  void UpdatePopupBeginEvent();
  void UpdatePopupUserDeclineEvent();
  void UpdatePopupSkipSoftEvent();
  void UpdatePopupAcceptForceEvent() { Accept(kAcceptForce); }
  void UpdatePopupAcceptSoftEvent() { Accept(kAcceptSoft); }
  void UpdatePopupAppUpdatedEvent(const UpdateAppAnalyticsData& previous, UpdateType type);
  void ApplicationFocusChanged(bool focused);
  void UnsubscribeFocus();

  // For a start at which the build is current: reports an accepted update, and forgets it.
  void ValidateUpdate();
  void SaveVersionData() const;
  static void ClearUpdate();
  // An empty record when there is none. One that cannot be read is deleted.
  static UpdateAppAnalyticsData LoadPreviousVersionData();
  static void SetPreviousVersionData(const UpdateAppAnalyticsData& data);

  virtual void Dispose() { UnsubscribeFocus(); }

 protected:
  virtual void LogEvent(const std::string& eventName, const Params& eventParams) = 0;

 private:
  void Accept(const char* eventName);

  UpdateType _updateType = UpdateType::None;
};

class FirebaseUpdateAppAnalytics final : public UpdateAppAnalytics {
 protected:
  void LogEvent(const std::string& eventName, const Params& eventParams) override;
};

}  // namespace Korrelo::Lumeta
