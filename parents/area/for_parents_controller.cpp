/*
 * Opens the parents' area, switches between its pages and leaves it. OnCreate applies the
 * settings, makes a page and a menu item for each entry of _pagesData that is not hidden, and
 * shows the active one. A chosen item comes back to ShowPage through the callback given to its
 * Init, and _activeItem records which page is open. The back key and the back button's handler
 * meet in OnBackButtonClick, which starts the transition to the previous scene.
 */
#include "parents/area/for_parents_controller.h"

#include <algorithm>

#include "app/back_key/escape_button_click_handler.h"
#include "app/transition/scene_transition.h"
#include "app/ui_components/preloader.h"
#include "app/ui_kit/sound_player.h"
#include "parents/layout/menu_adjuster.h"
#include "parents/pages/page_setup.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

// The group of the other direction stays on the object, switched off.
template <class Wanted, class Other>
Wanted& UseGroup(SceneObject& object) {
  // Two enabled groups would both try to place the same children.
  if (auto* other = object.Get<Other>()) other->SetEnabled(false);
  auto& group = object.GetOrAdd<Wanted>();
  group.SetEnabled(true);
  group.controlChildWidth = group.controlChildHeight = true;
  // Children are stretched across the group's direction and not along it: a column expands their
  // widths, a row their heights.
  group.expandChildWidth = group.IsVertical();
  group.expandChildHeight = !group.IsVertical();
  return group;
}

void DestroyChildren(SceneObject& parent) {
  // Counting down keeps the remaining indexes valid if a destroyed child leaves the list at once,
  // and switching it off first hides it even if it leaves later.
  for (int i = parent.ChildCount() - 1; i >= 0; --i) {
    parent.Child(i).SetActive(false);
    parent.Child(i).Destroy();
  }
}

}  // namespace

void ForParentsController::OnCreate() {
  if (!_useDefaultSettings) _settings = ForParentsSettings::FromResourcesOr(_settings);
  EscapeButtonClickHandler::Subscribe(*this, [this] { OnSystemBackButtonClick(); });
  _settings->ApplyOrientation();
  _preloader->Show();
  OnForParentsOpen.Raise();

  RemovePlaceholders();
  Ref<MenuItemAdjuster> first;
  for (const auto& data : _pagesData) {
    if (std::ranges::count(_settings->HiddenPages, data) > 0) continue;
    MenuItemAdjuster& item = AddPage(*data);
    if (data == _settings->ActivePage) first = item;
  }
  // Nothing but an added page can set first, so ActivePage must be in _pagesData and not among
  // HiddenPages.
  ShowPage(*first);
}

void ForParentsController::RemovePlaceholders() {
  if (_pagesContainer->Object().ChildCount() == 0) return;
  DestroyChildren(_pagesContainer->Object());
  DestroyChildren(*_menuItemsContainer);
}

MenuItemAdjuster& ForParentsController::AddPage(const PageData& data) {
  SceneObject& page = Instantiate(data.Content, _pagesContainer->Object());
  page.Require<PageSetup>().SetUpPage(_settings);
  page.SetActive(false);

  auto& item = Instantiate(_menuItemTemplate, *_menuItemsContainer).Require<MenuItemAdjuster>();
  item.Object().SetName(data.Name);
  item.Init(page, data.MenuIcon, [this](MenuItemAdjuster& chosen) { ShowPage(chosen); }, data.Name);
  return item;
}

void ForParentsController::ShowPage(MenuItemAdjuster& item) {
  // Choosing the open page again changes nothing: the menu is not switched and the scrolling is
  // not stopped.
  if (_activeItem.Get() == &item) return;
  const bool isFirst = !_activeItem;
  if (!isFirst) _activeItem->ResetItem();
  _activeItem = item;
  _menu->SwitchMenu();
  item.Activate();
  _pagesContainer->content = item.Page->Require<UiRect>();
  _pagesContainer->StopMovement();
  if (!isFirst) SettlePage();
}

// Adjusters act only after a frame has been drawn, which would show the page jumping into shape.
void ForParentsController::SettlePage() {
  SceneObject& page = *_activeItem->Page;
  // The page is laid out before its adjusters run, so that they start from its rebuilt layout.
  Layout::RebuildNow(page.Require<UiRect>());
  for (Adjuster* adjuster : page.GetAllInChildren<Adjuster>()) adjuster->UpdateLayout();
}

void ForParentsController::UpdateLayout() {
  const bool upright = Adjuster::IsVertical();
  if (upright) {
    UseGroup<ColumnLayout, RowLayout>(*_canvas).padding.right = 0;
  } else {
    UseGroup<RowLayout, ColumnLayout>(*_canvas).padding.right = 32;
  }
  // A closed drawer is inactive, and does not notice that the screen has turned.
  _menu->UpdateLayout();
  // Just the upper edge moves: with a menu top of 120 units its offset is -120 upright and 0
  // otherwise. The other offsets are passed back as they were.
  _viewport->SetOffsets(_viewport->OffsetMin(),
                        {_viewport->OffsetMax().x, upright ? -_menu->MenuTopHeight() : 0});
}

void ForParentsController::OnSystemBackButtonClick() {
  Object().Require<SoundPlayer>().PlayClickSound();
  OnBackButtonClick();
}

void ForParentsController::OnBackButtonClick() {
  // The transition blocks touches, but not the back key.
  if (_leaving.IsRunning()) return;
  _settings->ResetOrientation();
  OnForParentsClose.Raise();
  SceneTransition& transition = SceneTransition::_instance();
  if (transition.previouSceneName.empty()) {
    Log::Info("THERE IS NO =SceneTransition._instance.previouSceneName=");
    return;
  }
  // The guard at the top tests this handle, so a second press during the transition raises no
  // second close event.
  _leaving = Run(transition.LoadSceneAsyncWithTransition(transition.previouSceneName, 1));
}

}  // namespace Korrelo::Lumeta
