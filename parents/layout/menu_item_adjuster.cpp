/*
 * Fills a menu entry, shows or hides its page, and switches between its two name labels. Init must
 * come before Activate and ResetItem, since both use the page it stores. Activate leaves other
 * entries alone, so whoever changes pages has to reset the earlier entry.
 */
#include "parents/layout/menu_item_adjuster.h"

namespace Korrelo::Lumeta {

void MenuItemAdjuster::Init(Ref<SceneObject> page, Sprite icon,
                            std::function<void(MenuItemAdjuster&)> action,
                            const std::string& name) {
  _itemName->SetText(name);
  _smallName->SetText(name);
  Page = page;
  Image& image = *_button->GetImage();
  image.SetSprite(std::move(icon));
  // The entry takes the size of its icon, so the sprite has to be set before this.
  GetRect().SetSize(image.NativeSize());
  _button->onClick.Subscribe(*this, [this, action = std::move(action)] { action(*this); });
}

void MenuItemAdjuster::Activate() {
  _button->ChangeState();
  Page->SetActive(true);
  _pointer->Object().SetActive(true);
}

void MenuItemAdjuster::ResetItem() {
  _pointer->Object().SetActive(false);
  Page->SetActive(false);
  _button->ResetState();
}

// Beside a large name the pointer runs on into the page, like a tab.
void MenuItemAdjuster::UpdateLayout() {
  // A tablet in landscape shows the small name and a pointer 140 wide with rounded right corners.
  // Other screens get the large name and a pointer of 600.
  const bool compact = IsHorizontalTablet();
  _smallName->Object().SetActive(compact);
  SetNameState(!compact);
  _pointer->corners.topRight = _pointer->corners.bottomRight = compact ? s_menuCornersRadius : 0;
  _pointer->GetRect().SetWidth(compact ? 140 : 600);
  _button->GetRect().SetAnchoredY(compact ? 16 : 0);
}

}  // namespace Korrelo::Lumeta
