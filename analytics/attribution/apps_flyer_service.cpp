/*
 * Reaches a native attribution SDK through the Android bridge and keeps bridge failures away from
 * callers. A failed call becomes a null value, which shows up as a missing id or an event that is
 * silently lost. The derived service also decides during construction whether this is the first
 * launch, and records that at once.
 */
#include "analytics/attribution/apps_flyer_service.h"

#include "analytics/identifiers/analytics_constants.h"
#include "engine/device/phone.h"
#include "engine/device/prefs.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

constexpr std::string_view kFirstLaunchCompletedKey = "AppsFlyerFirstLaunchCompleted";

// Null when the SDK fails.
NativeValue CallSdk(std::string_view method, const NativeArgs& args = {}) {
  // The class lookup is inside the try as well, so a missing class is handled like a failed call.
  // Exceptions other than BridgeError pass through.
  try {
    return Android().Class("com.korrelo.lumeta.AttributionSdk").AsObject().Invoke(method, args);
  } catch (const BridgeError& error) {
    Log::Warning("The attribution SDK failed: {}", error.what());
    return {};
  }
}

}  // namespace

BasicAppsFlyerService::BasicAppsFlyerService(const AppsFlyerPreferences& preferences)
    : _devKey(preferences.DevKey),
      _appId(preferences.AppId),
      _isGetConversionData(preferences.IsGetConversionData),
      _conversationTemplate(preferences.ConversionData) {}

std::optional<std::string> BasicAppsFlyerService::Id() const {
  const NativeValue id = CallSdk("getDeviceId");
  // A null from a failed call is not a string, so a failure and a missing id both come back as
  // nullopt.
  return id.Is<std::string>() ? std::optional(id.AsString()) : std::nullopt;
}

void BasicAppsFlyerService::SendEvent(std::string_view id, const Parameters& parameters) {
  if (!_isInitialized) return;
  NativeArgs args = {std::string(id)};
  // Names and values follow the id in one flat list, sorted by name as the map holds them. Event
  // "e" with {"level": "3", "mode": "easy"} becomes "e", "level", "3", "mode", "easy".
  for (const auto& [name, value] : parameters) args.insert(args.end(), {name, value});
  CallSdk("sendEvent", args);
}

void BasicAppsFlyerService::OnConversionDataSuccess(const std::string& conversionData) {
  CallSdk("log", {"[AppsFlyer] didReceiveConversionData", conversionData});
}

void BasicAppsFlyerService::OnConversionDataFail(const std::string& error) {
  CallSdk("log", {"[AppsFlyer] didReceiveConversionDataWithError", error});
}

void BasicAppsFlyerService::OnAppOpenAttribution(const std::string& attributionData) {
  CallSdk("log", {"[AppsFlyer] onAppOpenAttribution", attributionData});
}

void BasicAppsFlyerService::OnAppOpenAttributionFailure(const std::string& error) {
  CallSdk("log", {"[AppsFlyer] onAppOpenAttributionFailure", error});
}

AppsFlyerService::AppsFlyerService(const AppsFlyerPreferences& preferences)
    : BasicAppsFlyerService(preferences),
      _isFirstLaunch(!Prefs::Has(AnalyticsConstants::s_ShelfHashKey) &&
                     !Prefs::Has(kFirstLaunchCompletedKey)) {
  if (!_isFirstLaunch) return;
  // Written before any event is sent, so the next launch is not taken for the first even if this
  // run ends early.
  Prefs::SetInt(kFirstLaunchCompletedKey, 1);
  Prefs::Save();
}

void AppsFlyerService::TrackAppsFlyerFirstLaunch() {
  // Uses the remembered answer, since the preference is already set by now.
  if (_isFirstLaunch) SendEvent(AFEventID::kFirstLaunch);
}

}  // namespace Korrelo::Lumeta
