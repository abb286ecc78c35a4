/*
 * Sets a prop's x anew at every late update from what the camera shows, and leaves its y alone.
 */
#include "games/game20/side_prop.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace Korrelo::Lumeta {

void SideProp::OnLateUpdate() {
  constexpr float kMargin = 0.1f;
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return;

  const float side = place < 0 ? -1 : 1;
  const Rect view = camera->ViewBounds();
  const float edge = side < 0 ? -view.min.x : view.max.x;
  float out = std::min(side * place, edge - kMargin - halfWidth);
  // With place 8.4, half width 1, play edge 7 and view edge 9, the prop is first pulled in to 7.9;
  // its near side at 6.9 crowds the play, so it goes out to 10.1.
  if (out - halfWidth < playEdge) out = edge + kMargin + halfWidth;
  Object().SetPosition({side * out, Object().Position().y});
}

}  // namespace Korrelo::Lumeta
