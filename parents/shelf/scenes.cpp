/*
 * Builds two scenes in code: the shelf, with two designs of which one is shown at a time, and the
 * panel for parents, with a single layout. Both use the same room, cabinet, scrolling list and
 * close button. The builders store the parts in fields of the view, which works with them once it
 * starts. The cabinet has to come before the list and the banners, since it gives the room they go
 * in. Many sizes are derived from one another, so a changed width or height has to be followed
 * through.
 */
#include "parents/shelf/scenes.h"

#include <algorithm>

#include "app/palette/palette.h"
#include "app/safe_area/safe_area.h"
#include "app/sound/volume_controller.h"
#include "app/ui_components/preloader.h"
#include "engine/input/event_system.h"
#include "engine/localization/localized_text.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/ui_skeleton.h"
#include "gameplay/characters/friends.h"
#include "parents/shelf/shelf_for_parents.h"
#include "parents/shelf/shelf_grids.h"
#include "parents/shelf/shelf_scene.h"
#include "parents/shelf_cards/card_templates.h"

namespace Korrelo::Lumeta {
namespace {

using ShelfGrids::kInnerWidth;
using ShelfGrids::kOneColumn;
using ShelfGrids::kTwoColumns;

constexpr Color kBackBoard = Color::Hex(0xFFF1DA);
// Added on each side of the inner width: the tall cabinet is 1088 + 2 * 28 = 1144 wide, which fits
// the general canvas of 1200.
constexpr float kWall = 28;

// The apps stand in a cabinet, whose crown carries the title.
struct Cabinet {
  float innerWidth;
  float top;  // From the screen's top edge to the crown.
  float crownHeight;
  float bottom;  // From the screen's bottom edge to the feet.
  float textSize;
};

constexpr Cabinet kTallCabinet{kInnerWidth, 56, 136, 44, 58};
constexpr Cabinet kLowCabinet{1600, 26, 120, 16, 60};
constexpr Vec2 kGeneralCanvasSize{1200, 1200};
// As wide as two cards and the gap between them: 2 * 507 + 24 = 1038.
constexpr Vec2 kWideBannerSize{1038, 372};
// As wide as the card of the single column.
constexpr Vec2 kTallBannerSize{920, 830};
constexpr float kCloseButtonWidth = 112;

void AddRoom(Scene& scene) {
  scene.AddObject("Camera").Add<Camera>(Camera::kDefaultSize, Palette::kMist);
  AddStandardEventSystem(scene);
  scene.AddObject("Room").Add<SpriteRenderer>("shelf/room");
  scene.AddObject("Music").Add<VolumeController>();
}

// `feet` has no size: the rig's origin goes there.
UiRect& AddStandingFriend(UiParent parent, Friend who, const Placement& feet, float scale) {
  UiRect& rect = AddRect(parent, std::string(SkinOf(who)), feet);
  rect.Object().SetScale(scale);
  StartIdling(rect.Object().Add<UiSkeleton>(kFriendsRig, SkinOf(who)));
  return rect;
}

// They are as large as the room beside the tall cabinet lets them be.
void AddOnlookers(UiParent parent) {
  constexpr float kFriendWidth = 460;
  constexpr float kCabinetSide = kInnerWidth / 2 + kWall;
  UiRect& floor = AddRect(parent, "Onlookers");
  const Placement feet = Place::At(Anchor::kBottom, {0, 60});
  // Scale 0 keeps them out of sight until a resize gives them a size and a place.
  const Ref left = AddStandingFriend(floor, Friend::Korrelo, feet, 0);
  const Ref right = AddStandingFriend(floor, Friend::Rabbit, feet, 0);

  floor.resized.Subscribe(floor, [&floor, left, right] {
    // Fits each friend between the cabinet's side, 572 from the middle, and the edge of the floor.
    // A floor 1600 wide gives (800 - 572) / 460, about 0.5, and an x of about 686; from a width of
    // 1972 on the scale stays at 0.9.
    const float scale = std::min((floor.Width() / 2 - kCabinetSide) / kFriendWidth, 0.9f);
    const float x = kCabinetSide + scale * kFriendWidth / 2;
    left->SetAnchoredX(-x - 20 * scale);
    right->SetAnchoredX(x);
    for (const Ref<UiRect>& onlooker : {left, right}) {
      // Below 0.35, on a floor narrower than 1466, there is too little room and both are hidden.
      // This also covers a negative scale.
      onlooker->Object().SetActive(scale >= 0.35f);
      onlooker->Object().SetScale(scale);
    }
  });
}

SceneObject& AddEmptyNote(UiParent inside, float textSize) {
  UiRect& note = AddRect(inside, "EmptyNote", Place::Centered({0, 0}, {940, 720}));
  AddImage(note, "BareShelf", "shelf/bare_shelf", Place::Against(Anchor::kTop, {0, -60}));
  AddStandingFriend(note, Friend::Bear, Place::At(Anchor::kTop, {0, -420}), 0.88f);
  AddLocalizedText(
      note, "EmptyText", "shelf-empty", Place::BottomBar(190),
      {.size = 0.86f * textSize, .minSize = 30, .color = Palette::kBrown, .bold = true});
  note.Object().SetActive(false);
  return note.Object();
}

// Gives the room inside it.
UiRect& AddCabinet(ShelfView& view, const Cabinet& shape) {
  constexpr float kFeet = 30;
  const float halfWidth = shape.innerWidth / 2 + kWall;
  // Both anchors lie on the middle line, so the negative sides are what gives the cabinet its
  // width.
  UiRect& whole = AddRect(view, "Cabinet",
                          Place::Between(Anchor::kBottom, Anchor::kTop,
                                         {-halfWidth, -halfWidth, shape.top, shape.bottom}));
  AddImage(whole, "Shadow", "props/shadow",
           Place::At(Anchor::kBottom, {0, 8}, {2.16f * halfWidth, 56}));
  for (const float side : {-1.0f, 1.0f}) {
    // Twice as high as the gap under the body, so that the upper part is tucked behind it.
    AddPanel(whole, "Foot", Palette::kWoodShade,
             Place::At(Anchor::kBottom, {side * (halfWidth - 100), kFeet}, {80, 2 * kFeet}))
        .Rounded(18);
  }
  Image& body =
      AddPanel(whole, "Body", Palette::kWood, Place::Stretch({.bottom = kFeet})).Rounded(48);
  // Starts at half the crown's height, so that the crown covers its rounded top corners.
  Image& inside = AddPanel(body, "Inside", kBackBoard,
                           Place::Stretch({kWall, kWall, shape.crownHeight / 2, kWall}))
                      .Rounded(24);

  // The anchors have no height between them, so the negative bottom makes it: crownHeight - 10,
  // whatever the drop. For the tall cabinet that is 126, and the shade, 10 lower, ends at 136.
  const auto crown = [&shape](float drop) {
    return Place::Between(Anchor::kTopLeft, Anchor::kTopRight,
                          {-16, -16, drop, -shape.crownHeight + 10 - drop});
  };
  // Adds the other half of the crown's height, so the room begins just where the shade ends.
  UiRect& room = AddRect(inside, "Room", Place::Stretch({.top = shape.crownHeight / 2}));
  AddPanel(body, "CrownShade", Color::Hex(0x8F5B34), crown(10)).Rounded(44);
  Image& board = AddPanel(body, "Crown", Palette::kWoodShade, crown(0)).Rounded(44);
  AddLocalizedText(board, "ShelfTitle", "shelf-title", Place::Stretch(Padding::Sides(264, 4)),
                   {.size = shape.textSize, .minSize = 30, .color = Palette::kCream, .bold = true});
  view.emptyNote = AddEmptyNote(room, shape.textSize);
  return room;
}

// A list that scrolls, and has room for a banner above its grid.
UiRect& AddList(UiParent parent, const Placement& place = Place::Stretch()) {
  return *AddScrollView(parent, "List", kAxisY, {.spacing = 20, .padding = Padding::Sides(0, 24)},
                        place)
              .content;
}

template <class View>
UiRect& AddCloseButton(View& view, float width) {
  UiRect& safeArea = AddRect(view, "SafeArea");
  safeArea.Object().Add<SafeArea>();
  Button& button = AddButton(safeArea, "CloseButton", "ui/close",
                             Place::Against(Anchor::kTopLeft, {20, -16}, {width, 0}));
  button.onClick.Subscribe(view, [&view] { view.OnCloseButtonPresses(); });
  return button.GetRect();
}

// On a canvas of its own, which is at least `size` both ways.
template <class View>
View& AddView(Scene& scene, std::string canvasName, Vec2 size) {
  Canvas& canvas =
      AddCanvas(scene, std::move(canvasName), {.referenceSize = size, .showWholeReference = true});
  // ShelfScene tells its design by the name of this object's parent, so the view has to stay a
  // direct child of the canvas.
  return AddRect(canvas, "Shelf").Object().Add<View>();
}

ShelfScene& AddGeneralDesign(Scene& scene) {
  auto& shelf = AddView<ShelfScene>(scene, ShelfScene::kGeneralCanvas, kGeneralCanvasSize);
  UiRect& list = AddList(AddCabinet(shelf, kTallCabinet));
  AddOnlookers(shelf);
  // Both banners are built, ahead of the grid. ShelfScene picks one by the device, and for an
  // upright phone it also rearranges the grid and doubles the close button.
  shelf.bigBannerIpad = AddBigBanner(list, "WideBanner", kWideBannerSize, kTwoColumns.padding.left);
  shelf.bigBannerIphone =
      AddBigBanner(list, "TallBanner", kTallBannerSize, kOneColumn.padding.left);
  shelf.allGames = AddGrid(list, "AllGames", kTwoColumns).Object();
  shelf.smallAppTemplate = ListCardTemplate(kTwoColumns.cellSize.y);
  shelf.bigAppTemplate = ListCardTemplate(kOneColumn.cellSize.y);
  shelf.closeBtn = AddCloseButton(shelf, kCloseButtonWidth);
  return shelf;
}

// The banner stays at the left, and the cards scroll at its right.
ShelfScene& AddPhoneLandscapeDesign(Scene& scene) {
  constexpr GridOptions kCards{.cellSize = {740, 300}, .spacing = {0, 20}, .columns = 1};
  constexpr float kGap = 24;

  auto& shelf = AddView<ShelfScene>(scene, ShelfScene::kPhoneLandscapeCanvas, {2020, 1080});
  UiRect& inside = AddCabinet(shelf, kLowCabinet);
  // The width leaves three gaps: 1600 - 740 - 72 = 788. The height is that of the room at the
  // reference size, 1080 - 26 - 16 - 30 - 120 - 28 = 860, less a gap above and below.
  const Vec2 bannerSize{kLowCabinet.innerWidth - kCards.cellSize.x - 3 * kGap, 812};
  shelf.bigBannerIphone = AddBigBanner(inside, "TallBanner", bannerSize);
  shelf.bigBannerIphone->Object().Require<UiRect>().SetPlacement(
      Place::Against(Anchor::kTopLeft, {kGap, -kGap}, bannerSize));
  UiRect& list = AddList(inside, Place::RightBar(kCards.cellSize.x, kGap));
  shelf.allGames = AddGrid(list, "AllGames", kCards).Object();
  shelf.smallAppTemplate = ListCardTemplate(kCards.cellSize.y);
  shelf.closeBtn = AddCloseButton(shelf, 136);
  return shelf;
}

// Gives its canvas, for the controller to show.
SceneObject& PutAside(ShelfScene& design) {
  design.clickSound = AudioClip("sounds/click");
  SceneObject& canvas = *design.Object().Parent();
  // Both designs start hidden; ShelfSceneController shows the one that fits.
  canvas.SetActive(false);
  return canvas;
}

}  // namespace

void BuildShelfScene(Scene& scene) {
  AddRoom(scene);
  auto& controller = scene.AddObject("Designs").Add<ShelfSceneController>();
  controller.iphoneLandscapeDesign = PutAside(AddPhoneLandscapeDesign(scene));
  controller.notIphoneLandscapeDesign = PutAside(AddGeneralDesign(scene));
}

void BuildShelfForParentsScene(Scene& scene) {
  AddRoom(scene);
  auto& panel = AddView<ShelfForParents>(scene, "Canvas", kGeneralCanvasSize);
  UiRect& inside = AddCabinet(panel, kTallCabinet);
  UiRect& list = AddList(inside);
  AddOnlookers(panel);
  // Read once while building: this panel has one layout, and no controller swaps it when the
  // device is turned.
  const bool isUpright = ShelfGrids::IsUprightPhone();
  const GridOptions& grid = isUpright ? kOneColumn : kTwoColumns;
  panel.bigBannerTemplate =
      AddBigBanner(list, "Banner", isUpright ? kTallBannerSize : kWideBannerSize, grid.padding.left,
                   CardKind::RichText);
  panel.allGames = AddGrid(list, "AllGames", grid).Object();
  panel.smallBannerTemplate = ListCardTemplate(grid.cellSize.y, CardKind::RichText);
  panel.loadingLayer = AddPreloader(inside).Object();
  // ShelfForParents does not resize its button, so the double width for an upright phone is given
  // here.
  AddCloseButton(panel, isUpright ? 2 * kCloseButtonWidth : kCloseButtonWidth);
}

}  // namespace Korrelo::Lumeta
