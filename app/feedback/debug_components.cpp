/*
 * Shows the build and a smoothed frame rate as text, and loads the active scene again on a double
 * tap.
 */
#include "app/feedback/debug_components.h"

#include <fmt/core.h>

#include <cmath>

#include "app/native/my_native_bindings.h"
#include "engine/core/time.h"
#include "engine/device/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kSmoothing = 0.1f;
constexpr double kDoubleTapTime = 0.3;

}  // namespace

void AppBuild::OnStart() {
  Object().Require<Text>().SetText(
      fmt::format("ver {} ({})", Application::Version(), MyNativeBindings::GetBuildNumber()));
}

void FPSMeter::OnCreate() { _fps = Object().Require<Text>(); }

void FPSMeter::OnUpdate() {
  // Goes a tenth of the way to the latest frame time: from 0.020, a frame of 0.030 gives 0.021,
  // shown as 48.
  _deltaTime += (Time::Delta() - _deltaTime) * kSmoothing;
  // Until some time has passed there is nothing to divide by.
  if (_deltaTime > 0) _fps->SetText(fmt::format("fps: {}", std::ceil(1 / _deltaTime)));
}

void FPSMeter::Restart() {
  if (Time::Now() - _lastTapTime < kDoubleTapTime) {
    Scenes::Load(Scenes::Active().Name());
  } else {
    _lastTapTime = Time::Now();
  }
}

}  // namespace Korrelo::Lumeta
