#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

namespace Korrelo::Lumeta {

// Remembers where all active rectangles lie, to put them back after the screen has been turned.
class RectsPositionSaver : public Tracked {
 public:
  Task<> SaveProperties();
  Task<> RevertRects();

 private:
  struct RectProperty {
    Ref<UiRect> rect;
    Placement placement;  // The offsets and the size follow from it.
  };

  std::vector<RectProperty> _properties;
};

}  // namespace Korrelo::Lumeta
