#pragma once

#include "engine/ui/scroll_view.h"
#include "parents/layout/menu_item_adjuster.h"

namespace Korrelo::Lumeta {

// The page menu: a column at the left in landscape, a drawer in portrait.
class MenuAdjuster : public Adjuster {
 public:
  static constexpr float s_itemsPaddingRight = 34;
  static constexpr float s_itemsVerticalPaddingTop = 80;
  static constexpr float s_itemsHorizontalPaddingTop = 48;
  static constexpr float s_itemsHorizontalPhonePaddingTop = 50;
  static constexpr float s_tabletMenuWidth = 216;
  static constexpr float s_phoneMenuWidth = 636;

  // These two are siblings of the menu, and are seen only in portrait.
  Ref<UiRect> _menuTop;
  Ref<SceneObject> _fadeButton;
  // In a layout group, which is in the header row.
  Ref<MenuItemAdjuster> _back;
  Ref<ScrollView> _viewport;
  Ref<LayoutGroup> _menuItemsContainer;

  void UpdateLayout() override;
  // Opens or closes the drawer.
  void SwitchMenu();
  float MenuTopHeight() const { return _menuTop->Height(); }
  // Lets the items scroll only when they do not fit.
  void SetScrollRectState();

 private:
  void ResetLayout();
  void LayOutAsColumn();
  void LayOutAsDrawer();
  void SetWidth(float width);
  void UpdateItems();
  LayoutGroup& BackHolder() const { return _back->Object().Parent()->Require<LayoutGroup>(); }
  SceneObject& HeaderRow() const { return *_back->Object().Parent()->Parent(); }

  Vec2 _screenLaidOutFor{0, 0};
};

}  // namespace Korrelo::Lumeta
