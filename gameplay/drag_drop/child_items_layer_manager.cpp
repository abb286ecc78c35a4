#include "gameplay/drag_drop/child_items_layer_manager.h"

namespace Korrelo::Lumeta {

// Before anything starts, so that the order which the item takes as it starts is heard too.
void ChildItemsLayerManager::OnCreate() {
  if (!_item) _item = Object().Require<CommonDraggableElement>();
  if (_childRenderers.empty()) {
    for (const auto& child : Object().Children()) {
      if (auto* sprite = child->Get<SpriteRenderer>()) _childRenderers.emplace_back(sprite);
    }
  }
  _item->ItemLayerChanged.Subscribe(*this, [this](int order) { SetLayer(order); });
}

void ChildItemsLayerManager::SetLayer(int order) {
  for (std::size_t i = 0; i < _childRenderers.size(); ++i) {
    _childRenderers[i]->SetOrder(order + itemLayerDifference.at(i));
  }
}

}  // namespace Korrelo::Lumeta
