/*
 * Gives a set of rectangles one common width in each late update. The setter measures what every
 * shrinker's content prefers and hands the largest back as a target, which each shrinker then
 * applies to its own rectangle.
 */
#include "services/update/equal_widths.h"

#include <algorithm>

#include "engine/ui/layout.h"

namespace Korrelo::Lumeta {

float HorizontalRectShrinker::PreferredHorizontalSize() const {
  return Layout::Measure(GetRect(), kAxisX).preferred;
}

void HorizontalRectShrinker::SetTargetHorizontalSize(float size) {
  _targetHorizontalSize = size;
  if (IsActiveAndEnabled()) SetLayoutHorizontal();
}

void HorizontalRectShrinker::OnEnable() { Layout::Invalidate(GetRect()); }

void HorizontalRectShrinker::OnDisable() { Layout::Invalidate(GetRect()); }

void HorizontalRectShrinker::SetLayoutHorizontal() {
  const float width = _targetHorizontalSize < 0 ? PreferredHorizontalSize() : _targetHorizontalSize;
  // This runs every frame; without the check, each would invalidate the layout again.
  if (Approximately(GetRect().Width(), width)) return;
  GetRect().FitLength(kAxisX, width);
  Layout::Invalidate(GetRect());
}

void RectMaxSizeSetter::OnLateUpdate() {
  float widest = 0;
  for (const auto& shrinker : _buttonShrinkers) {
    // Measures content, not current widths, so the group can narrow again: 120, 180 and 150 give
    // 180.
    widest = std::max(widest, shrinker->PreferredHorizontalSize());
  }
  for (const auto& shrinker : _buttonShrinkers) shrinker->SetTargetHorizontalSize(widest);
}

}  // namespace Korrelo::Lumeta
