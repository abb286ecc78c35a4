#pragma once

#include "parents/shelf/shelf_view.h"

namespace Korrelo::Lumeta {

// The shelf as a panel for parents. It ranks the apps itself, and asks the gate at every press.
class ShelfForParents : public ShelfView {
 public:
  // To the menu, without a transition.
  void OnCloseButtonPresses();

  Template smallBannerTemplate;
  Ref<AShelfItem> bigBannerTemplate;
  Ref<SceneObject> loadingLayer;

 protected:
  void OnStart() override;
  void OnCardPlaced(AShelfItem& card) override;
};

}  // namespace Korrelo::Lumeta
