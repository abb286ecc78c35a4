/*
 * Logs the steps of the update pop-up and carries an accepted update over to a later start. While
 * the pop-up is open, changes of focus are logged as declines and new beginnings. Accepting ends
 * that and stores the present version in Prefs; ValidateUpdate later compares it with the running
 * build. SetUpdateType has to come before the pop-up's events, which all report that type.
 */
#include "services/update/update_app_analytics.h"

#include <nlohmann/json.hpp>

#include "analytics/game_events/firebase_extensions.h"
#include "app/native/my_native_bindings.h"
#include "engine/device/application.h"
#include "engine/device/prefs.h"
#include "engine/input/focus.h"
#include "engine/text/unicode.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

using Json = nlohmann::ordered_json;

std::string CurrentAppVersion() {
  return Application::Version() + " | " + MyNativeBindings::GetBuildNumber();
}

int CurrentVersionCode() {
  // A build number that cannot be parsed counts as 0, which is never higher than a stored code of
  // 0 or more.
  return ParseBuildNumber(MyNativeBindings::GetBuildNumber()).value_or(0);
}

std::optional<UpdateAppAnalyticsData> ReadRecord(const std::string& text) {
  try {
    const Json json = Json::parse(text);
    // Missing fields take these defaults, while a field of the wrong type throws and makes the
    // record unreadable.
    const UpdateAppAnalyticsData record{json.value("UpdateAccept", false),
                                        json.value("AppVersion", ""), json.value("VersionCode", 0),
                                        json.value("UpdateType", "")};
    // ValidateUpdate dereferences the type of an accepted record, so one with an unknown type must
    // not get through.
    if (record.UpdateAccept && !UpdateTypeNamed(record.UpdateType)) return std::nullopt;
    return record;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

}  // namespace

UpdateAppAnalytics::Params UpdateAppAnalytics::GetBaseParams(UpdateType type) {
  return {{"type", Unicode::ToLower(NameOf(type))}};
}

void UpdateAppAnalytics::UpdatePopupBeginEvent() {
  LogEvent(kBegin, GetBaseParams(_updateType));
  // Each return to the app comes through here again; dropping the old subscription first leaves
  // just one.
  UnsubscribeFocus();
  Input::focusChanged.Subscribe(*this, [this](bool focused) { ApplicationFocusChanged(focused); });
}

void UpdateAppAnalytics::UpdatePopupUserDeclineEvent() {
  LogEvent(kUserDecline, GetBaseParams(_updateType));
}

void UpdateAppAnalytics::UpdatePopupSkipSoftEvent() {
  UnsubscribeFocus();
  LogEvent(kSkipSoft, GetBaseParams(_updateType));
}

void UpdateAppAnalytics::Accept(const char* eventName) {
  // Comes first, because the trip to the store takes the focus away and would otherwise be logged
  // as a decline.
  UnsubscribeFocus();
  LogEvent(eventName, GetBaseParams(_updateType));
  SaveVersionData();
}

void UpdateAppAnalytics::UpdatePopupAppUpdatedEvent(const UpdateAppAnalyticsData& previous,
                                                    UpdateType type) {
  Params params = GetBaseParams(type);
  params["old_version"] = previous.AppVersion;
  params["new_version"] = CurrentAppVersion();
  LogEvent(kAppUpdated, params);
}

void UpdateAppAnalytics::ApplicationFocusChanged(bool focused) {
  if (focused) {
    UpdatePopupBeginEvent();
  } else {
    UpdatePopupUserDeclineEvent();
  }
}

void UpdateAppAnalytics::UnsubscribeFocus() { Input::focusChanged.Unsubscribe(*this); }

void UpdateAppAnalytics::ValidateUpdate() {
  const UpdateAppAnalyticsData previous = LoadPreviousVersionData();
  if (!previous.UpdateAccept) return;
  // A record of code 41 is reported once build 42 runs; if 41 is still running, nothing is logged.
  if (previous.VersionCode < CurrentVersionCode()) {
    UpdatePopupAppUpdatedEvent(previous, *UpdateTypeNamed(previous.UpdateType));
  }
  // Forgotten in either case, so one accept is reported at most once, and an update that comes
  // after this check is not reported.
  ClearUpdate();
}

void UpdateAppAnalytics::SaveVersionData() const {
  // This is the version being left behind, which becomes old_version in the later report.
  SetPreviousVersionData({.UpdateAccept = true,
                          .AppVersion = CurrentAppVersion(),
                          .VersionCode = CurrentVersionCode(),
                          .UpdateType = Unicode::ToLower(NameOf(_updateType))});
}

void UpdateAppAnalytics::ClearUpdate() { Prefs::Delete(_dataKey); }

UpdateAppAnalyticsData UpdateAppAnalytics::LoadPreviousVersionData() {
  if (!Prefs::Has(_dataKey)) return {};
  if (const auto record = ReadRecord(Prefs::GetString(_dataKey))) return *record;
  Log::Warning("[UpdateAppAnalytics] The record of an accepted update cannot be read");
  // Deleted so that the same record does not bring the warning back at every start.
  ClearUpdate();
  return {};
}

void UpdateAppAnalytics::SetPreviousVersionData(const UpdateAppAnalyticsData& data) {
  // The names must match those in ReadRecord, where a missing one silently becomes its default.
  const Json json = {{"UpdateAccept", data.UpdateAccept},
                     {"AppVersion", data.AppVersion},
                     {"VersionCode", data.VersionCode},
                     {"UpdateType", data.UpdateType}};
  Prefs::SetString(_dataKey, json.dump());
}

void FirebaseUpdateAppAnalytics::LogEvent(const std::string& eventName, const Params& eventParams) {
  FirebaseExtensions::SendEventWithLog(eventName, {eventParams.begin(), eventParams.end()});
}

}  // namespace Korrelo::Lumeta
