#include "menu/main_menu/gradual_builder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace Korrelo::Lumeta {
namespace {

// No piece reaches further than this from its place.
constexpr float kReach = 3;
constexpr int kPiecesMeasuredAFrame = 2;

}  // namespace

void GradualBuilder::Add(Vec2 place, std::function<void()> build, std::vector<Look> skeletons) {
  _waiting.push_back({place, std::move(build), std::move(skeletons)});
}

// A load would wait for the pictures of whatever is built meanwhile.
void GradualBuilder::OnLateUpdate() {
  if (Scenes::IsLoading()) return BuildWhatIsDue(0);
  BuildWhatIsDue(1);
  MeasureAhead();
}

void GradualBuilder::BuildWhatIsDue(int atLeast) {
  const Rect view = Camera::Main()->ViewBounds();
  const auto gap = [&view](const Piece& piece) {
    return std::abs(piece.place.y - view.Center().y) - view.Height() / 2;
  };
  for (int built = 0; !_waiting.empty(); ++built) {
    auto next = std::ranges::min_element(_waiting, {}, gap);
    if (gap(*next) > kReach) {
      if (built >= atLeast) return;
      next = std::ranges::min_element(_waiting, {}, [&](const Piece& piece) {
        return std::pair(!piece.isMeasured, gap(piece));
      });
      if (!next->isMeasured) return;
    }
    const std::function<void()> build = std::move(next->build);
    _waiting.erase(next);
    BuildWhole(build);
  }
}

// Reading a rig takes a fraction of measuring its pictures, which the workers take on.
void GradualBuilder::MeasureAhead() {
  const float middle = Camera::Main()->ViewBounds().Center().y;
  for (int read = 0; read < kPiecesMeasuredAFrame; ++read) {
    const auto next = std::ranges::min_element(_waiting, {}, [&](const Piece& piece) {
      return std::pair(piece.isMeasured, std::abs(piece.place.y - middle));
    });
    if (next == _waiting.end() || next->isMeasured) return;
    for (const Look& look : next->skeletons) {
      next->rigs.push_back(Rig::MeasureAhead(look.rig, look.skin));
    }
    next->isMeasured = true;
  }
}

}  // namespace Korrelo::Lumeta
