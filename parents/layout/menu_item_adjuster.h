#pragma once

#include <functional>

#include "app/ui_kit/adjuster.h"
#include "app/ui_kit/state_button.h"

namespace Korrelo::Lumeta {

// An entry of the page menu: an icon with its name below it or beside it.
class MenuItemAdjuster : public Adjuster {
 public:
  static constexpr float s_menuCornersRadius = 19;

  Ref<StateButton> _button;
  Ref<Text> _itemName;
  Ref<Text> _smallName;
  Ref<Image> _pointer;  // Lies behind the entry whose page is shown.
  Ref<SceneObject> Page;

  // The action lives as long as this item.
  void Init(Ref<SceneObject> page, Sprite icon, std::function<void(MenuItemAdjuster&)> action,
            const std::string& name);
  void Activate();
  void ResetItem();

  void SetNameState(bool shown) { _itemName->Object().SetActive(shown); }
  void UpdateLayout() override;
  void UpdateLayoutManually() { UpdateLayout(); }
};

}  // namespace Korrelo::Lumeta
