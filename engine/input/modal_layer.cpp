/*
 * Finds which of the enabled layers is up and on top, and tells whether an object lies within it.
 * Nothing is stored, so isUp is asked anew in each search.
 */
#include "engine/input/modal_layer.h"

#include "engine/core/roster.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene_object.h"

namespace Korrelo {
namespace {

DrawOrder OrderOf(const ModalLayer& layer) {
  const SceneObject& object = layer.Object();
  if (const auto* drawable = object.GetInParents<Drawable>()) return drawable->GetDrawOrder();
  return {.depth = object.Depth(), .serial = object.Serial()};
}

}  // namespace

// Orders of 1, 3 and 3 give the third layer, since only a smaller order than the best so far is
// turned down.
ModalLayer* ModalLayer::Top() {
  ModalLayer* top = nullptr;
  for (ModalLayer* layer : Roster<ModalLayer>::All()) {
    // Among equals, the one made last, as with drawing.
    if (layer->IsUp() && (!top || !(OrderOf(*layer) < OrderOf(*top)))) top = layer;
  }
  return top;
}

bool ModalLayer::Reaches(const SceneObject& object) {
  const ModalLayer* top = Top();
  // With no layer up, every object can be reached.
  return !top || object.IsWithin(top->Object());
}

bool ModalLayer::IsUp() const { return IsActiveAndEnabled() && (!isUp || isUp()); }

void ModalLayer::OnEnable() { Roster<ModalLayer>::Add(*this); }
void ModalLayer::OnDisable() { Roster<ModalLayer>::Remove(*this); }

}  // namespace Korrelo
