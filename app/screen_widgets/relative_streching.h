#pragma once

#include "engine/ui/ui_rect.h"

namespace Korrelo::Lumeta {

// Gives its rectangle a width or a height, and keeps the shape that it started with.
class RelativeStreching : public UiComponent {
 public:
  // 0 leaves it unset. When both are set the width holds.
  float width = 0;
  float height = 0;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  float initWidth = 0;
  float initHeight = 0;
};

}  // namespace Korrelo::Lumeta
