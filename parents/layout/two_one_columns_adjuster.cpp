/*
 * Moves blocks between two containers so that the same objects serve as one column or two. In one
 * column the left container holds them all in reading order; in two, the second and third of every
 * four are in the right one. Which container holds the blocks is the only record of the current
 * arrangement, so both methods work from the child counts and positions.
 */
#include "parents/layout/two_one_columns_adjuster.h"

#include <algorithm>

#include "app/ui_components/swipeable_gallery.h"
#include "engine/device/screen.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

void Space(SceneObject& block, float top, float bottom, float preferredHeight) {
  Padding& padding = block.Require<LayoutGroup>().padding;
  padding.top = top;
  padding.bottom = bottom;
  LayoutOf(block).preferredHeight = preferredHeight;
}

void MoveBlock(SceneObject& block, SceneObject& column, int index) {
  block.SetParent(column, Keep::LocalPose);
  block.SetSiblingIndex(index);
}

}  // namespace

void TwoOneColumnsAdjuster::UpdateLayout() {
  const UiRect* page = GetRect().ParentRect();
  const UiRect* view = page ? page->ParentRect() : nullptr;
  if (!view) Log::Warning("{} has no view to measure; using the screen", Object().Name());
  const float viewWidth = view ? view->Width() : Screen::Size().x;
  // Galleries may have been narrowed for two columns, so their size is restored before either
  // arrangement is made.
  for (SwipeableGallery* gallery : Galleries()) gallery->ResetSize();

  std::min(GetRect().Width(), viewWidth) < _switchThreshold ? UseOneColumn() : UseTwoColumns();
}

void TwoOneColumnsAdjuster::UseOneColumn() {
  _rightContainer->SetActive(false);
  for (int k = 0; _rightContainer->ChildCount() > 0; ++k) {
    // Puts the right column's blocks back at 1, 2, 5, 6 and so on: k = 2 gives 2 / 2 * 4 + 0 + 1 =
    // 5. Going upwards, each index already has its earlier blocks in place. The child taken is
    // number 0 each time, as the one before has left.
    MoveBlock(_rightContainer->Child(0), *_leftContainer, k / 2 * 4 + k % 2 + 1);
  }
  for (int i = 0; i < _leftContainer->ChildCount(); ++i) {
    SceneObject& block = _leftContainer->Child(i);
    block.Require<LayoutGroup>().padding.bottom = 0;
    if (i % 2 == 1) Space(block, 32, 53, -1);
  }
}

void TwoOneColumnsAdjuster::UseTwoColumns() {
  _rightContainer->SetActive(true);
  // The blocks are divided already, and dividing the left ones again would mix up the pairs. The
  // galleries have just been reset, so those wider than their parent are narrowed again.
  if (_rightContainer->ChildCount() > 0) {
    for (SwipeableGallery* gallery : Galleries()) {
      UiRect& rect = gallery->GetRect();
      if (const float room = rect.ParentRect()->Width(); rect.Width() > room) rect.SetWidth(room);
    }
    return;
  }
  // Runs backwards so that a block moved out does not shift the ones still to be visited. Putting
  // each at the front of the right column keeps their order: 6, 5, 2, 1 ends as 1, 2, 5, 6.
  for (int i = _leftContainer->ChildCount() - 1; i >= 0; --i) {
    SceneObject& block = _leftContainer->Child(i);
    // Equal heights and paddings keep the two blocks of a pair level across the columns.
    Space(block, 0, 48, 448);
    if (i % 4 == 1 || i % 4 == 2) MoveBlock(block, *_rightContainer, 0);
  }
}

std::vector<SwipeableGallery*> TwoOneColumnsAdjuster::Galleries() const {
  std::vector<SwipeableGallery*> galleries;
  for (const auto& column : {_leftContainer, _rightContainer}) {
    for (const auto& block : column->Children()) {
      if (block->Name().find("ImageBlock") == std::string::npos) continue;
      galleries.push_back(&block->Child(0).Child(0).Require<SwipeableGallery>());
    }
  }
  return galleries;
}

}  // namespace Korrelo::Lumeta
