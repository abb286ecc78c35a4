/*
 * Builds the page that lists the apps, with a fixed number of slots made in advance and left
 * inactive. Each slot is an image block, holding a swipeable gallery, and a text block, holding a
 * heading, a paragraph and two link buttons. BuildAppsPage stores the blocks in two lists of the
 * HomeFiller, where equal indexes belong to the same app, and gives the column adjuster the two
 * containers. PicturePlacesOfPages reports the sizes that go with this layout, so it shares its
 * constants with the builders.
 */
#include "app/ui_components/swipeable_gallery.h"
#include "app/ui_kit/sound_player.h"
#include "parents/area/for_parents_controller.h"
#include "parents/for_parents/pages.h"
#include "parents/for_parents/style.h"
#include "parents/layout/two_one_columns_adjuster.h"
#include "parents/links/link_opener.h"
#include "parents/pages/home_filler.h"
#include "parents/pages/page_setup.h"

namespace Korrelo::Lumeta::ForParents {
namespace {

// The number of slots built and also the number of promos reported to the picture code. Each step
// up adds a whole image block and text block to the page, used or not.
constexpr int kMostApps = 12;
// Also the widest that a gallery gets.
constexpr float kTwoColumnsFrom = 900;
constexpr float kGalleryHeight = 400;
constexpr float kIconSide = 52;
// The about page's picture: beside the words, or as wide as an upright page, keeping its shape.
constexpr Vec2 kHomePicture{640, 960};

// The direction is -1 or 1 and decides both the side and the sign of the offset: -1 gives x = 10
// from the left edge, 1 gives x = -10 from the right, so both buttons sit 10 units inwards.
void AddGalleryButton(SwipeableGallery& gallery, const char* name, const char* sprite,
                      int direction) {
  const Vec2 side = direction < 0 ? Anchor::kLeft : Anchor::kRight;
  UiRect& holder = AddRect(*gallery._navigation, "Side");
  Button& button =
      AddButton(holder, name, sprite, Place::Against(side, {-10 * direction, 0}, {64, 0}));
  button.Object().Add<SoundPlayer>();
  button.onClick.Subscribe(gallery, [&gallery, direction] { gallery.Move(direction); });
}

SceneObject& AddImageBlock(UiParent column, int index) {
  ColumnLayout& block = AddColumn(column, "ImageBlock" + std::to_string(index),
                                  {.expandWidth = true, .expandHeight = true}, {});
  // The preferred height with no flexible height keeps the block at 400 units, so it takes no part
  // of a column's spare height.
  LayoutOf(block).preferredHeight = kGalleryHeight;
  LayoutOf(block).flexibleHeight = 0;

  SceneObject& object = AddRect(AddRect(block, "Frame", {}), "Gallery").Object();
  object.Add<RectMask>();
  auto& gallery = object.Add<SwipeableGallery>();
  // Keeps the neighbours out of sight, however small the server's pictures are.
  gallery._padding = kTwoColumnsFrom;
  gallery._container = AddRect(object, "Strip").Object();
  Image& picture = AddImage(*gallery._container, "Picture", "for_parents/meadow", Place::Stretch());
  picture.Rounded(kCardRadius).keepAspect = true;
  // Must be set before the buttons are added, since AddGalleryButton puts them inside it. It
  // starts inactive, which hides both arrows of a gallery that has just one picture.
  gallery._navigation = AddRect(object, "Navigation").Object();
  gallery._navigation->SetActive(false);
  AddGalleryButton(gallery, "Previous", "ui/back", -1);
  AddGalleryButton(gallery, "Next", "ui/forward", 1);
  return block.Object();
}

// Beside a picture its height is fixed, so a long paragraph shrinks and is then cut.
SceneObject& AddTextBlock(UiParent column, int index) {
  ColumnLayout& block = AddColumn(column, "TextBlock" + std::to_string(index),
                                  {.spacing = 18, .align = Anchor::kLeft}, {});
  // Takes the look by value, so the shared style constants stay as they are. The heading, for
  // example, starts at 38, may shrink to 26 and ends in an ellipsis if it still does not fit.
  const auto fitting = [](TextLook look, float size, float minSize) {
    look.size = size;
    look.minSize = minSize;
    look.ellipsis = true;
    return look;
  };
  LayoutOf(AddHeldLabel(block, "Heading", "", fitting(kHeadingLook, 38, 26))).minHeight = 50;
  AddHeldLabel(block, "Paragraph", "", fitting(kBodyLook, kBodyLook.size, 21)).padding.bottom = 8;

  Button& plain = AddPill(block, "PlainButton");
  AddPillLabel(plain, "");
  // Unlike OpenLinkOnClick, this adds the opener without a link id or a click handler, and the
  // label starts empty as well.
  plain.Object().Add<LinkOpener>();

  Button& withIcon = AddPill(block, "IconButton");
  // AddPill has already added the RowLayout, with 36 at the sides. The smaller left padding brings
  // the icon closer to the rounded end.
  withIcon.Object().Require<RowLayout>().padding.left = 22;
  AddIcon(withIcon, "Icon", "for_parents/menu-apps", kIconSide).Rounded(12);
  AddPillLabel(withIcon, "");
  withIcon.Object().Add<LinkOpener>();
  return block.Object();
}

SceneObject& AddEmptyNotice(SceneObject& page) {
  ColumnLayout& notice = AddColumn(page, "NoApps", {.spacing = 20, .align = Anchor::kCenter}, {});
  // Competes with the page end, whose flexible height is 1, for the height that the page has left
  // over.
  LayoutOf(notice).flexibleHeight = kTakesTheSpareRoom;
  AddImage(notice, "Picture", "for_parents/empty-shelf", Place::Sized(0, 280)).keepAspect = true;
  TextLook look = kBodyLook;
  look.align = TextAlignment::Top;
  AddLabel(notice, "Notice", "parents-no-apps", look);
  return notice.Object();
}

}  // namespace

// The gallery and icon sizes come from the constants used above, but the about page does not read
// kHomePicture, so a change to its layout has to be carried over here by hand.
PicturePlaces PicturePlacesOfPages() {
  return {.home = kHomePicture,
          .icon = Vec2(kIconSide),
          .gallery = {kTwoColumnsFrom, kGalleryHeight},
          .shownPromos = kMostApps};
}

void BuildAppsPage(SceneObject& page) {
  MakePage(page);
  page.Add<PageSetup>();
  auto& filler = page.Add<HomeFiller>();
  filler._remoteContent = SharedContent<ProductsContent>();
  AddLabel(page, "Title", "parents-apps", kTitleLook);
  filler._emptyNotice = AddEmptyNotice(page);

  RowLayout& columns = AddRow(page, "Columns", {.spacing = 40}, {});
  auto& adjuster = columns.Object().Add<TwoOneColumnsAdjuster>();
  adjuster._switchThreshold = kTwoColumnsFrom;
  adjuster._leftContainer = AddColumn(columns, "Left", {.expandWidth = true}, {}).Object();
  adjuster._rightContainer = AddColumn(columns, "Right", {.expandWidth = true}, {}).Object();
  ShareWidth(*adjuster._leftContainer);
  ShareWidth(*adjuster._rightContainer);
  // All blocks start in the left column, in the order picture 0, text 0, picture 1, text 1, which
  // puts each picture above its own words in a single column. The right column is empty until the
  // adjuster moves blocks there.
  for (int i = 0; i < kMostApps; ++i) {
    filler._imageBlocks.emplace_back(AddImageBlock(*adjuster._leftContainer, i))->SetActive(false);
    filler._textBlocks.emplace_back(AddTextBlock(*adjuster._leftContainer, i))->SetActive(false);
  }
  AddFooter(AddPageEnd(page));
}

}  // namespace Korrelo::Lumeta::ForParents
