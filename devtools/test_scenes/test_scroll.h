#pragma once

#include "app/carousel/menu_scrollview.h"
#include "engine/scene/template.h"

namespace Korrelo::Lumeta {

// A carousel of seven items that logs which is clicked.
class TestScroll : public MenuScrollview {
 public:
  Template menuItem;

 protected:
  void OnStart() override;
  void OnItemClicked(SceneObject* item) override;
  void OnItemPressed(SceneObject*) override {}
  void OnItemReleased(SceneObject*) override {}
  void OnInnerItemClicked(SceneObject* touched) override { OnItemClicked(touched); }
  void OnInnerItemPressed(SceneObject*) override {}
  void OnInnerItemReleased(SceneObject*) override {}
};

}  // namespace Korrelo::Lumeta
