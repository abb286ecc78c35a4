/*
 * Measures the screen's shape and the main camera's view, whose half width is the orthographic
 * size, half the height, times the ratio.
 */
#include "gameplay/shelf/screen_ratio.h"

#include <cmath>

#include "engine/device/screen.h"
#include "engine/render/camera.h"

namespace Korrelo::Lumeta {

int Hundredths(float ratio) { return static_cast<int>(std::lrint(ratio * 100)); }

float ScreenRatio() { return Screen::Size().x / Screen::Size().y; }

float RightEdgeOfView() {
  const Camera& camera = *Ref(Camera::Main());
  return camera.Object().Position().x + camera.OrthographicSize() * ScreenRatio();
}

}  // namespace Korrelo::Lumeta
