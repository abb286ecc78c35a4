/*
 * Builds the area's menu: a header with the back item, a scrolling list for the page items, and a
 * top bar and dimmer that open and close it. BuildMenuItem is the common template: AddHeader uses
 * it at once for the back item, while AddPageMenu hands it to the controller for the pages' items.
 * The parts are stored in MenuAdjuster and ForParentsController fields. The controller's canvas
 * must be set before AddPageMenu runs, because the menu, bar and dimmer all become its children.
 */
#include "parents/for_parents/page_menu.h"

#include "app/ui_kit/sound_player.h"
#include "parents/for_parents/style.h"
#include "parents/layout/menu_adjuster.h"

namespace Korrelo::Lumeta::ForParents {
namespace {

// An icon of this size is in the middle of a tablet's column.
constexpr float kIconSize = MenuAdjuster::s_tabletMenuWidth - 2 * MenuAdjuster::s_itemsPaddingRight;
// The menu shrinks its contents towards this point, which leaves them a margin at the left.
constexpr float kShrinkPivotX = 0.11f;

// From `left` of an item's left edge.
Placement Beside(float left, Vec2 size) { return Place::Against(Anchor::kLeft, {left, 0}, size); }

// Makes an item without content. Its sprite, click handler and name are supplied afterwards, as
// AddHeader does through Init, so nothing here may depend on a certain page.
void BuildMenuItem(SceneObject& object) {
  auto& item = object.Add<MenuItemAdjuster>();
  item._pointer = AddPanel(object, "Pointer", kPageColor, Beside(4, {140, kIconSize + 8}))
                      .Rounded(MenuItemAdjuster::s_menuCornersRadius);
  // Hidden at first, so a new item is not marked.
  item._pointer->Object().SetActive(false);

  Image& icon = AddPanel(object, "Button", kWhite, Place::Sized(kIconSize, kIconSize));
  icon.Object().Add<SoundPlayer>();
  item._button = icon.Object().Add<StateButton>();
  // The name takes touches too. What sticks out of a narrow menu is masked.
  AddPanel(icon, "Reach", kClear, Beside(0, {600, kIconSize}));
  // A further strip, 20 units high and moved 20 down, so that touches just below the icon count as
  // well.
  AddPanel(icon, "ReachBelow", kClear, Place::BottomBar(20, -20));

  // There are two texts for one name: a large one that starts where the icon's width ends, and a
  // small one of at most 22 along the item's bottom edge. Both start empty.
  item._itemName = AddText(object, "Name", "", Beside(kIconSize, {310, 120}),
                           {.size = 46,
                            .minSize = 26,
                            .color = Palette::kInk,
                            .bold = true,
                            .align = TextAlignment::Left});
  item._smallName =
      AddText(object, "SmallName", "", Place::Against(Anchor::kBottom, {0, 0}, {132, 44}),
              {.size = 22, .minSize = 12, .color = Palette::kInk, .bold = true});
}

void AddHeader(MenuAdjuster& menu, ForParentsController& controller) {
  UiRect& header = AddRect(menu, "HeaderRow", {});
  Placement place = Place::Stretch();
  // Uses the same pivot as the list's content in AddPageMenu. If the two differed, the back item
  // and the page items would shrink towards different points and no longer line up.
  place.pivot.x = kShrinkPivotX;
  ColumnLayout& holder =
      AddColumn(header, "BackHolder",
                {.padding = Padding::Sides(MenuAdjuster::s_itemsPaddingRight, 0)}, place);
  holder.padding.top = 24;
  // The column only positions the back item and leaves its size alone, as the list below does with
  // its items.
  holder.controlChildWidth = holder.controlChildHeight = false;
  // The template's build function has to run first, since it adds the MenuItemAdjuster that is
  // required here.
  menu._back = Instantiate({"Back", BuildMenuItem}, holder.Object()).Require<MenuItemAdjuster>();
  menu._back->Init(
      {}, "for_parents/menu-back",
      [controller = Ref(controller)](MenuItemAdjuster&) { controller->OnBackButtonClick(); },
      Localization::Translate("parents-back"));
}

void AddTopBar(MenuAdjuster& menu, ForParentsController& controller) {
  Image& bar = AddPanel(*controller._canvas, "TopBar", kMenuColor, Place::TopBar(120));
  // The canvas lines up its children in a row. Ignoring that layout keeps the bar at its own place
  // along the top, instead of making it one more column beside the page.
  LayoutOf(bar).ignoreLayout = true;
  menu._menuTop = bar.GetRect();

  // Both buttons are 128 wide and centred 68 from their edge, so they cover 4 to 132 units. The
  // title's side padding of 136 therefore just clears them.
  const auto addButton = [&](const char* name, const char* sprite, Vec2 side, float x) -> Button& {
    Button& button = AddButton(bar, name, sprite, Place::At(side, {x, 0}, {128, 128}));
    button.Object().Add<SoundPlayer>();
    return button;
  };
  addButton("TopBack", "for_parents/menu-back", Anchor::kLeft, 68)
      .onClick.Subscribe(controller, [&controller] { controller.OnBackButtonClick(); });
  addButton("OpenMenu", "for_parents/menu-open", Anchor::kRight, -68)
      .onClick.Subscribe(menu, [&menu] { menu.SwitchMenu(); });
  AddLocalizedText(bar, "Title", "menu-for-parents", Place::Stretch(Padding::Sides(136, 12)),
                   {.size = 36, .minSize = 20, .color = Palette::kInk, .bold = true});
}

void AddDimmer(MenuAdjuster& menu, UiParent canvas) {
  Color shade = Palette::kInk;
  shade.a = 0.45f;
  Button& dimmer = AddButton(canvas, "Dimmer", shade, Place::Stretch(), 0);
  // It covers the whole canvas, so a press effect would make the entire screen flicker.
  dimmer.showsPress = false;
  dimmer.onClick.Subscribe(menu, [&menu] { menu.SwitchMenu(); });
  // Kept out of the canvas's row for the same reason as the top bar.
  LayoutOf(dimmer).ignoreLayout = true;
  menu._fadeButton = dimmer.Object();
}

}  // namespace

void AddPageMenu(ForParentsController& controller) {
  SceneObject& object = AddPanel(*controller._canvas, "Menu", kMenuColor, {}).Object();
  object.Add<RectMask>();
  SetUpLine(object.Add<ColumnLayout>(), {.expandWidth = true});
  // The menu keeps its own width, while the page area, with a flexible width of 1, takes what is
  // left.
  LayoutOf(object).flexibleWidth = 0;
  auto& menu = object.Add<MenuAdjuster>();
  AddHeader(menu, controller);

  menu._viewport = AddScrollView(
      menu, "Items", kAxisY,
      {.spacing = 16, .padding = Padding::All(MenuAdjuster::s_itemsPaddingRight)}, {});
  menu._viewport->elastic = false;
  // The list takes all the height that the header leaves over.
  LayoutOf(*menu._viewport).flexibleHeight = 1;
  // A pivot at the top edge, y = 1, keeps the first item in place when the contents shrink.
  menu._viewport->content->SetPivot({kShrinkPivotX, 1});
  auto& items = menu._viewport->content->Object().Require<ColumnLayout>();
  items.controlChildWidth = items.controlChildHeight = false;
  menu._menuItemsContainer = items;

  AddTopBar(menu, controller);
  AddDimmer(menu, *controller._canvas);
  controller._menu = menu;
  controller._menuItemsContainer = items.Object();
  // The controller receives the recipe, not finished items, as the page records are added only
  // after the menu.
  controller._menuItemTemplate = {"MenuItem", BuildMenuItem};
}

}  // namespace Korrelo::Lumeta::ForParents
