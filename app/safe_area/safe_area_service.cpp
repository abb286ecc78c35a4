/*
 * Measures the screen's safe area and keeps a copy for each orientation, filled by CacheSafeArea
 * and emptied by the resets.
 */
#include "app/safe_area/safe_area_service.h"

#include "engine/device/screen.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void SafeAreaService::ResetCache(bool resetAllCache) {
  if (resetAllCache) {
    SafeAreas.clear();
  } else {
    ResetCacheForOrientation(IsLandscape());
  }
}

void SafeAreaService::ResetCacheForOrientation(bool forLandscape) { SafeAreas[forLandscape] = {}; }

Rect SafeAreaService::GetActualData() const { return Screen::SafeArea(); }

Rect SafeAreaService::GetCachedData() {
  // The lookup creates a zero rectangle for an orientation not yet seen, and a reset leaves one
  // too, so both lead to a new measurement.
  if (SafeAreas[IsLandscape()] == Rect{}) CacheSafeArea();
  return SafeAreas[IsLandscape()];
}

void SafeAreaService::CacheSafeArea() {
  const Rect area = GetActualData();
  SafeAreas[IsLandscape()] = area;
  Log::Info("[SAFE AREA] INITIALIZED {} ({}, {}, {}, {})", IsLandscape(), area.min.x, area.min.y,
            area.Width(), area.Height());
}

bool SafeAreaService::IsLandscape() const { return Screen::IsLandscape(); }

ISafeAreaService& SafeAreaServiceSingleton::Service() {
  static SafeAreaService service;
  return service;
}

}  // namespace Korrelo::Lumeta
