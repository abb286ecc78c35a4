/*
 * Picks a grid's column count, then divides the parent's width, less its side paddings, among the
 * cells. One adjuster reads the paddings once at the start, the other on each layout.
 */
#include "parents/layout/grid_adjusters.h"

#include <algorithm>

#include "app/screen/screen_utils.h"
#include "engine/device/screen.h"
#include "engine/ui/layout_group.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

float SidePaddingsOf(const UiRect* parent, float otherwise) {
  const auto* group = parent ? parent->Object().Get<LayoutGroup>() : nullptr;
  return group ? group->padding.Along(kAxisX) : otherwise;
}

// Needs the column count and the spacing set first. A room of 1000 with three columns and a
// spacing of 20 gives cells (1000 - 40) / 3 = 320 wide.
void FitCells(GridLayout& grid, float room) {
  grid.cellSize.x = (room - grid.spacing.x * (grid.columns - 1)) / grid.columns;
}

}  // namespace

void FlexibleGrid3in1Adjuster::OnStart() {
  _paddings = SidePaddingsOf(GetRect().ParentRect(), _paddings);
}

void FlexibleGrid3in1Adjuster::UpdateLayout() {
  auto& grid = Object().Require<GridLayout>();
  const float narrowness = IsVertical() ? ScreenUtils::GetAspectRatio() : 0;
  grid.columns = narrowness > 2.5f ? 1 : narrowness > 1.7f ? 2 : 3;

  const UiRect* parent = GetRect().ParentRect();
  if (!parent) return;
  FitCells(grid, parent->Width() - _paddings);
  // Starting again from zero lets the cells become lower when the tallest child has shrunk.
  grid.cellSize.y = 0;
  for (const auto& child : Object().Children()) {
    grid.cellSize.y = std::max(grid.cellSize.y, child->Require<UiRect>().Height());
  }
}

void Grid2in1Adjuster::UpdateLayout() {
  const UiRect* parent = GetRect().ParentRect();
  if (!parent) Log::Warning("{} has no parent to measure; using the screen", Object().Name());
  const float width = parent ? parent->Width() : Screen::Size().x;
  _paddings = SidePaddingsOf(parent, _paddings);

  auto& grid = Object().Require<GridLayout>();
  // With an ideal cell of 300, a width of 600 gives two columns and 599 gives one. Paddings and
  // spacing are not counted here, so a cell can end up narrower than the ideal.
  grid.columns = width < 2 * _idealCellSize ? 1 : 2;
  grid.spacing.y = 48;
  FitCells(grid, width - _paddings);
}

}  // namespace Korrelo::Lumeta
