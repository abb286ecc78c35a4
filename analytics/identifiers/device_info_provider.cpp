/*
 * Answers questions about the device and the install from the preferences, the screen, the clock
 * and the shared App Set ID state. The first GetDeviceGuid call settles the GUID, and later calls
 * read it back from the preferences.
 */
#include "analytics/identifiers/device_info_provider.h"

#include "analytics/identifiers/analytics_constants.h"
#include "app/environment/context.h"
#include "app/screen/screen_utils.h"
#include "engine/device/prefs.h"
#include "engine/device/wall_clock.h"
#include "platform/base/guid.h"

namespace Korrelo::Lumeta {

std::string DeviceInfoProvider::GetDeviceGuid() {
  // The App Set ID is taken if it is known by now. Otherwise a new GUID is stored, and an id that
  // arrives later is ignored.
  if (DeviceGuid().empty()) SetDeviceGuid(_appSet.appSetId.empty() ? NewGuid() : _appSet.appSetId);
  return DeviceGuid();
}

std::string DeviceInfoProvider::GetPlatform() const { return Context::PlatformString(); }

std::string DeviceInfoProvider::GetDeviceType() const {
  return ScreenUtils::IsThisPhone() ? "phone" : "tablet";
}

std::int64_t DeviceInfoProvider::GetUnixTimestamp() const { return WallClock::UnixSeconds(); }

bool DeviceInfoProvider::IsFirstInstall() const {
  return !Prefs::Has(AnalyticsConstants::s_ShelfHashKey);
}

void DeviceInfoProvider::MarkFirstInstallCompleted() {
  Prefs::SetInt(AnalyticsConstants::s_FirstStartCompletedKey, 1);
  Prefs::Save();
}

std::string DeviceInfoProvider::DeviceGuid() {
  return Prefs::GetString(AnalyticsConstants::s_GuidKey);
}

void DeviceInfoProvider::SetDeviceGuid(const std::string& guid) {
  Prefs::SetString(AnalyticsConstants::s_GuidKey, guid);
  Prefs::Save();
}

}  // namespace Korrelo::Lumeta
