#include "menu/main_menu/landscape.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/rendering.h"

namespace Korrelo::Lumeta {
namespace {

// A strip is taken up this far outside the view, which gives the workers time to draw it before a
// flick gets there. It is let go further out, so that a wavering finger does not redraw it.
constexpr float kTakeUpWithin = 4;
constexpr float kLetGoBeyond = 7;

}  // namespace

void Landscape::OnAttach() {
  for (int i = 0; i < kStrips; ++i) {
    const Vec2 center{0, kHeight - (static_cast<float>(i) + 0.5f) * kStripHeight};
    _strips.emplace_back(
        Object().AddChild("land-" + std::to_string(i + 1), center).Add<SpriteRenderer>());
  }
}

void Landscape::FollowCamera() {
  const Rect view = Camera::Main()->ViewBounds();
  for (const Ref<SpriteRenderer>& strip : _strips) {
    const SceneObject& object = strip->Object();
    const float gap =
        std::abs(object.Position().y - view.Center().y) - (view.Height() + kStripHeight) / 2;
    if (!strip->GetSprite() && gap < kTakeUpWithin) {
      strip->SetSprite("main_menu/" + object.Name());
    } else if (strip->GetSprite() && gap > kLetGoBeyond) {
      strip->SetSprite({});
      Rendering::ReleaseUnused();
    }
  }
}

}  // namespace Korrelo::Lumeta
