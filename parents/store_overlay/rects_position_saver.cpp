/*
 * Records the placement of each rectangle it finds and later writes it back, waiting two frames in
 * both directions for the layout to settle.
 */
#include "parents/store_overlay/rects_position_saver.h"

#include "engine/scene/find.h"
#include "engine/ui/layout.h"

namespace Korrelo::Lumeta {
namespace {

Task<> LetLayoutSettle() {
  co_await NextFrame();
  co_await NextFrame();
}

}  // namespace

Task<> RectsPositionSaver::SaveProperties() {
  _properties.clear();
  for (const Ref<UiRect>& rect : FindAll<UiRect>()) {
    _properties.push_back({rect, rect->GetPlacement()});
  }
  // The placements are already stored by now; the wait only delays the caller's next step.
  co_await LetLayoutSettle();
}

Task<> RectsPositionSaver::RevertRects() {
  // With nothing saved, it returns without waiting the two frames.
  if (_properties.empty()) co_return;
  co_await LetLayoutSettle();
  for (const auto& [rect, placement] : _properties) {
    if (!rect) continue;
    rect->SetPlacement(placement);
    rect->Object().SetLocalDepth(0);
  }
  Layout::Step();
}

}  // namespace Korrelo::Lumeta
