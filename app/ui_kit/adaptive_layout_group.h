#pragma once

#include "app/ui_kit/ui_kit.h"
#include "engine/ui/layout_group.h"

namespace KorreloUtils::KRToolkitUIElements::UIKit {

// A column that can become a row.
class AdaptiveLayoutGroup : public LinearLayout {
 public:
  bool _isVertical = true;

  bool IsVertical() const override { return _isVertical; }
  void SetIsVertical(bool vertical) { _isVertical = vertical; }
};

}  // namespace KorreloUtils::KRToolkitUIElements::UIKit
