/*
 * Anchors a rectangle to the safe area at the start and again whenever it is resized.
 */
#include "app/safe_area/safe_area.h"

#include "app/safe_area/safe_area_service.h"
#include "engine/device/screen.h"

namespace Korrelo::Lumeta {

void SafeArea::OnStart() {
  GetRect().resized.Subscribe(*this, [this] { Fit(); });
  Fit();
}

void SafeArea::Fit() {
  const Rect area = SafeAreaServiceSingleton::Service().SafeArea();
  // Anchors are fractions of the parent: 100 of 2000 pixels give 0.05.
  GetRect().SetAnchors(area.min / Screen::Size(), area.max / Screen::Size());
}

}  // namespace Korrelo::Lumeta
