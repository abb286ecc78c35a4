#pragma once

#include "app/ui_kit/ui_kit.h"
#include "engine/ui/image.h"

namespace KorreloUtils::KRToolkitUIElements::UIKit {

// Takes the height that keeps its sprite's shape at whatever width it has.
class InlineImage : public Image {
 public:
  using Image::Image;

 protected:
  void OnUpdate() override {
    const Vec2 native = NativeSize();
    if (native.x > 0) GetRect().SetHeight(native.y * GetRect().Width() / native.x);
  }
};

}  // namespace KorreloUtils::KRToolkitUIElements::UIKit
