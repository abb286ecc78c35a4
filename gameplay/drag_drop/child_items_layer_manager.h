#pragma once

#include <vector>

#include "gameplay/drag_drop/common_draggable_element.h"

namespace Korrelo::Lumeta {

// Keeps an item's child sprites at fixed distances from its own sorting order.
class ChildItemsLayerManager : public Component {
 public:
  // The sprites of its object's direct children when empty.
  std::vector<Ref<SpriteRenderer>> _childRenderers;
  std::vector<int> itemLayerDifference;
  // That of its own object when empty.
  Ref<CommonDraggableElement> _item;

  void SetLayer(int order);

 protected:
  void OnCreate() override;
};

}  // namespace Korrelo::Lumeta
