#include "menu/main_menu/gradual_builder.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace Korrelo::Lumeta {
namespace {

// No piece reaches further than this from its place.
constexpr float kReach = 3;

}  // namespace

void GradualBuilder::Add(Vec2 place, std::function<void()> build) {
  _waiting.push_back({place, std::move(build)});
}

// A load would wait for the pictures of whatever is built meanwhile.
void GradualBuilder::OnLateUpdate() { BuildWhatIsDue(Scenes::IsLoading() ? 0 : 1); }

void GradualBuilder::BuildWhatIsDue(int atLeast) {
  const Rect view = Camera::Main()->ViewBounds();
  const auto gap = [&view](const Piece& piece) {
    return std::abs(piece.place.y - view.Center().y) - view.Height() / 2;
  };
  for (int built = 0; !_waiting.empty(); ++built) {
    const auto nearest = std::ranges::min_element(_waiting, {}, gap);
    if (built >= atLeast && gap(*nearest) > kReach) return;
    const std::function<void()> build = std::move(nearest->build);
    _waiting.erase(nearest);
    BuildWhole(build);
  }
}

}  // namespace Korrelo::Lumeta
