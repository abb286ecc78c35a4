/*
 * Fits a page's canvas and its two-part blocks to the screen's shape. Each UpdateLayout starts
 * from the orientation and device checks and writes a value for either outcome, so nothing from
 * the earlier layout is left when the screen turns back. One class sets the canvas scale, and the
 * other three choose between halves side by side and stacked.
 */
#include "parents/layout/block_adjusters.h"

#include "app/ui_kit/adaptive_layout_group.h"
#include "engine/ui/canvas.h"

namespace Korrelo::Lumeta {

void CanvasAdjuster::UpdateLayout() {
  auto& scaler = Object().Require<CanvasScaler>();
  // Match 0 fits the width and 1 the height, so a phone in landscape gets 1440 across and an
  // upright screen 1440 down.
  scaler.match = IsHorizontalPhone() ? 0 : 1;
  scaler.referenceSize = IsHorizontal() ? Vec2(1440, 1080) : Vec2(1080, 1440);
}

void CalloutAdjuster::UpdateLayout() {
  const bool stacked = IsVerticalPhone();
  Object().Require<AdaptiveLayoutGroup>().SetIsVertical(stacked);
  _rightContainer->childAlignment = stacked ? Anchor::kCenter : Anchor::kRight;
  _rightContainer->padding.top = stacked ? 16 : 0;
  _leftContainer->childAlignment = stacked ? Anchor::kCenter : Anchor::kLeft;
  _leftHeading->childAlignment = stacked ? Anchor::kTop : Anchor::kTopLeft;
  _leftParagraph->childAlignment = _leftHeading->childAlignment;
}

void ColumnAdjuster::UpdateLayout() {
  constexpr float kGutter = 21;
  const bool stacked = IsVerticalPhone();
  auto& group = Object().Require<AdaptiveLayoutGroup>();
  group.SetIsVertical(stacked);
  group.padding.bottom = stacked ? 60 : 32;
  (stacked ? _topContainer : _leftContainer)->SetSiblingIndex(0);
  (stacked ? _bottomContainer : _rightContainer)->SetSiblingIndex(Object().ChildCount() - 1);

  Padding& padding = _bottomContainer->Require<LayoutGroup>().padding;
  if (stacked) {
    padding = {.top = 32};
  } else {
    // Assigning the whole padding also clears the 32 on top from the stacked layout. The gutter
    // goes on the side that faces the other half.
    padding =
        _bottomContainer == _rightContainer ? Padding{.left = kGutter} : Padding{.right = kGutter};
  }
}

void FooterAdjuster::UpdateLayout() {
  const bool stacked = IsVerticalPhone();
  Object().Require<AdaptiveLayoutGroup>().SetIsVertical(stacked);
  _rightContainer->childAlignment = stacked ? Anchor::kCenter : Anchor::kRight;
  _leftContainer->childAlignment = stacked ? Anchor::kCenter : Anchor::kLeft;
  _leftContainer->padding.bottom = stacked ? 40 : 0;
}

}  // namespace Korrelo::Lumeta
