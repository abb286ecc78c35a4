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
    _places.emplace_back(Object().AddChild("land-" + std::to_string(i + 1), center));
  }
  _strips.resize(kStrips);
}

// A strip's picture is a new drawable, and so is prepared for the part of it that will be seen.
void Landscape::FollowCamera() {
  const Rect view = Camera::Main()->ViewBounds();
  for (int i = 0; i < kStrips; ++i) {
    SceneObject& place = *_places[i];
    Ref<SpriteRenderer>& strip = _strips[i];
    const float gap =
        std::abs(place.Position().y - view.Center().y) - (view.Height() + kStripHeight) / 2;
    if (!strip && gap < kTakeUpWithin) {
      strip = place.AddChild("Picture").Add<SpriteRenderer>("main_menu/" + place.Name());
      strip->SetMotion(Motion::UpAndDown);
    } else if (strip && gap > kLetGoBeyond) {
      strip->Object().Destroy();
      strip = nullptr;
      Rendering::ReleaseUnused();
    }
  }
}

}  // namespace Korrelo::Lumeta
