/*
 * Turns resizes of the component's rectangle into an event for listeners.
 */
#include "app/screen_widgets/dimensions_change_checker.h"

#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

constexpr double kQuietSeconds = 0.5;

}  // namespace

void DimensionsChangeChecker::OnCreate() {
  _lastScreenChangeCalculationTime = Time::Now();
  GetRect().resized.Subscribe(*this, [this] { OnDimensionsChanged(); });
}

void DimensionsChangeChecker::OnDimensionsChanged() {
  // The wait runs from the last resize let through, or from creation: after one at 10.0 s, another
  // at 10.3 s is dropped and one at 10.5 s passes.
  if (Time::Now() - _lastScreenChangeCalculationTime < kQuietSeconds) return;
  _lastScreenChangeCalculationTime = Time::Now();
  Log::Info("Window dimensions changed to {}x{}", Screen::Width(), Screen::Height());
  _onDimensionsChange.Raise();
}

}  // namespace Korrelo::Lumeta
