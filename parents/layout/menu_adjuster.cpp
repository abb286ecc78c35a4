/*
 * Turns one menu object into a fixed column or a sliding drawer, depending on the orientation. A
 * new screen size leads to a reset to common values, then to one of the two layouts, which changes
 * what it needs, and last to an update of the items. SwitchMenu works on the drawer alone and
 * relies on the object's active state to tell open from closed.
 */
#include "parents/layout/menu_adjuster.h"

#include <algorithm>
#include <utility>

#include "app/screen/screen_utils.h"
#include "app/ui_kit/kr_tweener.h"
#include "engine/device/screen.h"

namespace Korrelo::Lumeta {
namespace {

// The canvas's length along the screen's long side.
constexpr float kCanvasLength = 1440;
constexpr float kPhoneHeaderHeight = 216;

// Taking the object out shifts the siblings after it down by one. With the sibling at 3, an object
// from 1 must go to 3, as the sibling drops to 2, while an object from 5 goes to 4.
void MoveAfter(SceneObject& object, const SceneObject& sibling) {
  const int index = sibling.SiblingIndex();
  object.SetSiblingIndex(object.SiblingIndex() < index ? index : index + 1);
}

}  // namespace

void MenuAdjuster::UpdateLayout() {
  // The drawer hears of its own size when it first opens, which must not close it again.
  if (std::exchange(_screenLaidOutFor, Screen::Size()) == Screen::Size()) return;
  ResetLayout();
  IsHorizontal() ? LayOutAsColumn() : LayOutAsDrawer();
  UpdateItems();
}

// Undoes what either layout may have set, so it must run before both. Tweens are stopped first, or
// a slide still under way would go on changing the menu after it is laid out.
void MenuAdjuster::ResetLayout() {
  KillTweens(Object());
  HeaderRow().SetActive(true);
  _fadeButton->SetActive(false);
  Object().SetScale(1);
  BackHolder().Object().SetScale(1);
  BackHolder().childAlignment = Anchor::kRight;
  LayoutOf(HeaderRow()).minHeight = 160;

  LayoutGroup& items = *_menuItemsContainer;
  items.Object().SetScale(1);
  items.childAlignment = Anchor::kTopRight;
  items.padding.right = s_itemsPaddingRight;
  // The bottom padding is not changed by any layout here, so it serves as the stored default for
  // the top and the left.
  items.padding.top = items.padding.left = items.padding.bottom;
  _viewport->vertical = true;
}

void MenuAdjuster::LayOutAsColumn() {
  constexpr float kLeastWidth = 160;
  Object().SetActive(true);
  if (_isActivationProcessComplete) Object().SetSiblingIndex(0);
  _menuTop->Object().SetActive(false);
  // The column takes its place in the parent's layout. The drawer leaves that layout and is placed
  // by its own rectangle instead.
  LayoutOf(*this).ignoreLayout = false;

  LayoutGroup& items = *_menuItemsContainer;
  if (IsTablet()) {
    items.padding.top = s_itemsHorizontalPaddingTop;
    SetWidth(s_tabletMenuWidth);
    return;
  }
  // A phone's sizes are given for a canvas 1080 high.
  const float scale = kCanvasLength / ScreenUtils::ScreenWidthUI();
  // With a ScreenWidthUI of 2160 the scale is 1440 / 2160 = 2/3, which makes the column 424 wide
  // and the header 144 high.
  SetWidth(std::max(s_phoneMenuWidth * scale, kLeastWidth));
  LayoutOf(HeaderRow()).minHeight = kPhoneHeaderHeight * scale;
  BackHolder().childAlignment = Anchor::kLeft;
  BackHolder().Object().SetScale(scale);
  items.childAlignment = Anchor::kTopLeft;
  items.padding.top = s_itemsHorizontalPhonePaddingTop;
  items.Object().SetScale(scale);
}

void MenuAdjuster::LayOutAsDrawer() {
  if (_isActivationProcessComplete) MoveAfter(Object(), _menuTop->Object());
  // The drawer starts closed, also when it was open before the screen turned.
  Object().SetActive(false);
  _menuTop->Object().SetActive(true);
  LayoutOf(*this).ignoreLayout = true;

  const float aspect = ScreenUtils::GetAspectRatio();
  // The canvas is 1440 / aspect wide in portrait. A phone with an aspect of 2 has 720 units and
  // gets a drawer of 720 * 0.6 = 432.
  const float share = aspect >= 2.5f ? 0.7f : IsTablet() ? 0.35f : 0.6f;
  GetRect().SetPlacement(
      Place::Against(Anchor::kTopLeft, {0, 0}, {kCanvasLength / aspect * share, kCanvasLength}));

  LayoutGroup& items = *_menuItemsContainer;
  items.childAlignment = Anchor::kTopLeft;
  if (IsTablet()) {
    constexpr float kScale = 0.6f;
    SetWidth(s_phoneMenuWidth * kScale);
    LayoutOf(HeaderRow()).minHeight = kPhoneHeaderHeight * kScale;
    BackHolder().childAlignment = Anchor::kLeft;
    BackHolder().Object().SetScale(kScale);
    items.Object().SetScale(kScale);
    items.padding.top = s_itemsVerticalPaddingTop;
    items.padding.left = 0;
  } else {
    items.Object().SetScale(0.75f);
    items.padding.top = 120;
    items.padding.left = 34;
  }
  // The top bar has the back button now.
  HeaderRow().SetActive(false);
}

void MenuAdjuster::SwitchMenu() {
  // The column in landscape cannot be closed.
  if (IsHorizontal()) return;
  const bool opens = !Object().IsActive();
  _fadeButton->SetActive(opens);
  if (opens) {
    KRTweener::ShowWithSlide(Object());
    // The order matters: the fade goes right after the top bar, and the menu then goes after the
    // fade's new place.
    MoveAfter(*_fadeButton, _menuTop->Object());
    MoveAfter(Object(), *_fadeButton);
  } else {
    KRTweener::HideWithSlide(Object());
  }
  UpdateItems();
}

void MenuAdjuster::SetScrollRectState() {
  // Compares the heights as they are now, so call it once the items have been laid out. Equal
  // heights leave scrolling on.
  _viewport->vertical = _viewport->Viewport().Height() <= _menuItemsContainer->GetRect().Height();
}

void MenuAdjuster::SetWidth(float width) {
  LayoutElement& element = LayoutOf(*this);
  // With the least width equal to the preferred one, a crowded parent layout does not squeeze the
  // menu.
  element.preferredWidth = element.minWidth = width;
}

// The items keep their size when the screen turns, so they do not notice it themselves.
void MenuAdjuster::UpdateItems() {
  // The drawer has just been closed when this runs after a layout, so a search of active objects
  // alone would miss its items.
  for (auto* item : Object().GetAllInChildren<MenuItemAdjuster>(Search::IncludeInactive)) {
    item->UpdateLayoutManually();
  }
}

}  // namespace Korrelo::Lumeta
