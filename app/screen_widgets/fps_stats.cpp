/*
 * Shows a smoothed frame rate in a text label, and asks for 60 frames a second.
 */
#include "app/screen_widgets/fps_stats.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/device/application.h"

namespace Korrelo::Lumeta {
namespace {

constexpr int kFrameRate = 60;
constexpr float kNewestFrameWeight = 0.1f;

}  // namespace

void FpsStats::OnStart() {
  Application::SetTargetFrameRate(kFrameRate);
  Object().KeepAcrossScenes();
  Object().SetName("FPSCanvasDD");
}

void FpsStats::OnUpdate() {
  // Moves a tenth of the way to the newest frame time: from 0.020 s, a frame of 0.010 s gives
  // 0.019 s, shown as 53.
  deltaTime = Lerp(deltaTime, Time::Delta(), kNewestFrameWeight);
  if (deltaTime > 0) fpsText->SetText(fmt::format("FPS: {}", std::ceil(1 / deltaTime)));
}

}  // namespace Korrelo::Lumeta
