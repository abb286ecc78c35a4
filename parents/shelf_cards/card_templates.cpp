/*
 * Builds the list card and the banner from the same pieces: a card component, a plate, a picture
 * and a block of details. The list card is a template whose function runs on the object it is
 * given, while the banner is built at once. The pieces store their labels, icon and button in the
 * component, which later fills them, and the button's click leads back to that component. Lengths
 * are multiplied by a zoom that each builder works out from the card's size.
 */
#include "parents/shelf_cards/card_templates.h"

#include "app/palette/palette.h"
#include "engine/localization/localization.h"
#include "engine/text/font.h"
#include "engine/ui/text.h"
#include "parents/shelf_cards/shelf_item.h"
#include "parents/shelf_cards/shelf_locals.h"

namespace Korrelo::Lumeta {
namespace {

constexpr Color kQuietInk = Color::Hex(0x6F6070);
constexpr float kBannerAspect = 2;

// Lengths are given for the smallest card, and multiplied by a zoom.
constexpr float kSmallestHeight = 210;
constexpr float kMargin = 18;
constexpr float kTitleHeight = 40;
constexpr Vec2 kButtonSize{190, 54};

TextShelfItem& AddCard(SceneObject& object, CardKind kind) {
  // One branch is cast to the shared base because the two card classes are siblings, and the
  // conditional needs a common type.
  TextShelfItem& card = kind == CardKind::Basic
                            ? static_cast<TextShelfItem&>(object.Add<ShelfItem>())
                            : object.Add<ShelfItemRichText>();
  card.clickSound = AudioClip("sounds/click");
  card.usedFontForThai = Fonts::kThai;
  return card;
}

Image& AddPlate(UiParent parent, float zoom, const Placement& place = Place::Stretch()) {
  UiRect& holder = AddRect(parent, "Plate", place);
  AddPanel(holder, "Shade", Palette::kCreamShade).Rounded(30 * zoom);
  // The face ends 6 units, times the zoom, above the plate's bottom, so the shade shows there as
  // an edge.
  return AddPanel(holder, "Face", kWhite, Place::Stretch({.bottom = 6 * zoom})).Rounded(30 * zoom);
}

TextLook Caption(float size, Color color) {
  return {.size = size, .minSize = size / 2, .color = color, .bold = true, .wrap = false};
}

// The title, the description and the button, which fill `area` from its top to its bottom.
void AddDetails(TextShelfItem& card, UiRect& area, float zoom, float descriptionSize) {
  // Only the alignment of the texts is mirrored for right-to-left languages; the places of the
  // picture and the button stay the same. The direction is read when the card is built.
  const auto leading = [](TextAlignment left) {
    return Localization::IsRightToLeft() ? Mirrored(left) : left;
  };
  card.title = AddText(area, "Title", "", Place::TopBar(kTitleHeight * zoom),
                       {.size = 30 * zoom,
                        .minSize = 22 * zoom,
                        .color = Palette::kInk,
                        .bold = true,
                        .align = leading(TextAlignment::Left),
                        .wrap = false,
                        .ellipsis = true});
  // Fills what the title and the button leave, with small gaps: at zoom 1 it starts 42 units from
  // the top and ends 58 above the bottom.
  card.description = AddText(
      area, "Description", "",
      Place::Stretch({.top = (kTitleHeight + 2) * zoom, .bottom = (kButtonSize.y + 4) * zoom}),
      {.size = descriptionSize * zoom,
       .minSize = 19 * zoom,
       .color = kQuietInk,
       .align = leading(TextAlignment::TopLeft),
       .ellipsis = true});

  // The last argument is half the button's height, which makes its ends round: 27 for a height of
  // 54.
  Button& button = AddButton(area, "GetNowButton", Palette::kGreenShade,
                             Place::Against(Anchor::kBottomRight, {0, 0}, kButtonSize * zoom),
                             kButtonSize.y * zoom / 2);
  button.GetImage()->touchMargin = kMargin * zoom;
  // The name matters: SetGetNowButtonText finds this child as "Text" to change the caption.
  AddText(button, "Text", ShelfLocals::GetDefaultLanguageGetNow(),
          Place::Stretch(Padding::Sides(16 * zoom, 0)), Caption(27 * zoom, kWhite));
  button.onClick.Subscribe(card, [&card] { card.OnGetNowButtonPressed(); });
  card.getNowButton = button.Object();
}

void AddPicture(TextShelfItem& card, UiParent parent, const Placement& place, float radius) {
  card.icon = AddImage(parent, "Picture", {}, place).Rounded(radius);
  card.icon->keepAspect = true;
}

void AddFeaturedLabel(TextShelfItem& card, float zoom) {
  // The label is a child of the picture, so AddPicture must have set card.icon before this runs.
  Image& label =
      AddPanel(*card.icon, "Featured", Palette::kYellow,
               Place::Against(Anchor::kTopLeft, Vec2(14, -14) * zoom, Vec2(170, 42) * zoom))
          .Rounded(21 * zoom);
  card.featuredText =
      AddText(label, "FeaturedText", "", Place::Stretch(Padding::Sides(12 * zoom, 0)),
              Caption(23 * zoom, Palette::kInk));
}

}  // namespace

Template ListCardTemplate(float height, CardKind kind) {
  return {"Card", [height, kind](SceneObject& object) {
            const float zoom = height / kSmallestHeight;
            const float margin = kMargin * zoom;
            // At the smallest height the face is 210 - 6 = 204 high, which the icon's 168 and two
            // margins of 18 fill exactly. A card 315 high has a zoom of 1.5, and so an icon of 252
            // and margins of 27.
            const float iconSide = 168 * zoom;
            object.Add<UiRect>();
            TextShelfItem& card = AddCard(object, kind);
            Image& face = AddPlate(object, zoom);
            AddPicture(card, face, Place::Against(Anchor::kLeft, {margin, 0}, Vec2(iconSide)),
                       30 * zoom);
            // The details start past the icon and the margins on both its sides: 168 + 2 * 18 =
            // 204 units at zoom 1.
            const Padding beside{iconSide + 2 * margin, margin, 0.7f * margin, margin};
            AddDetails(card, AddRect(face, "Details", Place::Stretch(beside)), zoom, 23);
          }};
}

AShelfItem& AddBigBanner(UiParent parent, std::string name, Vec2 size, float inset, CardKind kind) {
  // A card exactly twice as wide as high is not wide, and has its picture above the texts.
  const bool isWide = size.x > 2 * size.y;
  const float zoom = isWide ? 1.15f : size.x / 510;
  const float margin = kMargin * zoom;
  // A wide card fits the picture to its height: 1200 x 400 has margins of 20.7, and a picture 400
  // - 6.9 - 41.4 = 351.7 high and 703.4 wide. Any other fits it to the width: 1020 wide gives a
  // zoom of 2, margins of 36, and a picture of 948 x 474.
  const float pictureHeight =
      isWide ? size.y - 6 * zoom - 2 * margin : (size.x - 2 * margin) / kBannerAspect;
  const Vec2 pictureSize{pictureHeight * kBannerAspect, pictureHeight};

  // The inset widens the object but not the card: the plate starts after it, and the zoom and
  // picture are worked out from `size` alone.
  SceneObject& object =
      AddRect(parent, std::move(name), Place::Sized(inset + size.x, size.y)).Object();
  object.SetActive(false);
  TextShelfItem& card = AddCard(object, kind);
  Image& face = AddPlate(object, zoom, Place::Stretch({.left = inset}));
  AddPicture(card, face, Place::Against(Anchor::kTopLeft, {margin, -margin}, pictureSize),
             18 * zoom);
  AddFeaturedLabel(card, zoom);

  Padding around = Padding::All(margin);
  if (isWide) {
    around.left += pictureSize.x + margin;
  } else {
    // In the example of 1020 units, the texts start 36 + 474 + 18 = 528 below the face's top.
    around.top += pictureSize.y + margin / 2;
  }
  AddDetails(card, AddRect(face, "Details", Place::Stretch(around)), zoom, 26);
  return card;
}

}  // namespace Korrelo::Lumeta
