/*
 * Each update compares the view's edges with the last ones and, when they differ, shows or hides
 * the props by their drawn bounds.
 */
#include "games/game17/beside_the_field.h"

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "gameplay/shelf/screen_ratio.h"

namespace Korrelo::Lumeta {

void BesideTheField::OnUpdate() {
  const float right = RightEdgeOfView();
  const float middle = Ref(Camera::Main())->Object().Position().x;
  // Mirrored about the camera: middle 1 and right 9 give left -7.
  const Vec2 edges(2 * middle - right, right);
  if (edges == _shownFor) return;
  _shownFor = edges;
  for (const auto& prop : _props) {
    const Rect box = prop->Require<Drawable>().Bounds();
    prop->SetActive(box.min.x >= edges.x && box.max.x <= edges.y);
  }
}

}  // namespace Korrelo::Lumeta
