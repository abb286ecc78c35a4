#pragma once

#include "app/ui_kit/adjuster.h"
#include "engine/ui/layout_group.h"

namespace Korrelo::Lumeta {

// Beside a CanvasScaler. The canvas is 1440 units along the screen's long side, except on a tablet
// in landscape, where it is 1080 high.
class CanvasAdjuster : public Adjuster {
 public:
  void UpdateLayout() override;
};

// Each of the next three is beside an AdaptiveLayoutGroup, whose two halves it puts side by side
// or, on an upright phone, one above the other.

// A heading and a paragraph, and a button.
class CalloutAdjuster : public Adjuster {
 public:
  Ref<LayoutGroup> _leftContainer;
  Ref<LayoutGroup> _leftHeading;
  Ref<LayoutGroup> _leftParagraph;
  Ref<LayoutGroup> _rightContainer;

  void UpdateLayout() override;
};

class ColumnAdjuster : public Adjuster {
 public:
  // Both pairs name the same two children, each with a layout group.
  Ref<SceneObject> _topContainer;
  Ref<SceneObject> _bottomContainer;
  Ref<SceneObject> _leftContainer;
  Ref<SceneObject> _rightContainer;

  void UpdateLayout() override;
};

class FooterAdjuster : public Adjuster {
 public:
  Ref<LayoutGroup> _leftContainer;
  Ref<LayoutGroup> _rightContainer;

  void UpdateLayout() override;
};

}  // namespace Korrelo::Lumeta
