/*
 * Builds the welcome page's picture and its words as two separate pieces, both placed from one
 * table of positions for each screen shape. AddWelcomePicture lays out the sky, the meadow, the
 * friends and the toys. WelcomeTemplate wraps BuildWelcomePage, which adds the texts and the
 * button and fills in the WelcomePageView. Within the picture, things are added from back to
 * front, so the order of the calls decides what covers what.
 */
#include "app/palette/palette.h"
#include "menu/onboarding/page_parts.h"
#include "menu/onboarding/page_templates.h"

namespace Korrelo::Lumeta {
namespace {

using namespace PageParts;

// The meadow's picture ends in this colour, which goes on above it.
constexpr Color kSky = Color::Hex(0xB5E4F8);

// From the middle of the bottom edge.
struct Standing {
  Friend who;
  Vec2 feet;
  float scale;
};

// What differs between the two shapes. The cast, toys and butterfly are measured from the
// picture's bottom edge, while the header, text and button are placed in the page's safe area.
struct WelcomeLayout {
  const char* meadow;
  // A row left out would still compile, filled with defaults that include a scale of 0, so a new
  // friend needs a row in both layouts.
  std::array<Standing, kFriends.size()> cast;  // From the back.
  Vec2 duck;
  Vec2 car;
  Vec2 butterfly;
  // Shares its anchor with `about`, so on a taller screen the two move up together. When upright
  // they stay 400 - 185 = 215 apart.
  Placement header;
  Placement about;
  Placement button;
};

WelcomeLayout LayoutFor(PageShape shape) {
  if (shape == PageShape::Upright) {
    // The feet go down from 680 to 410 along the cast, so the friends added later, in front, also
    // stand lower on the meadow. Keep the two in step when moving anyone.
    return {.meadow = "onboarding/meadow-upright",
            .cast = {{{Friend::Bear, {-290, 680}, 0.84f},
                      {Friend::Rabbit, {310, 680}, 0.8f},
                      {Friend::Korrelo, {0, 470}, 1.1f},
                      {Friend::Cat, {-385, 420}, 0.62f},
                      {Friend::Squirrel, {375, 410}, 0.62f}}},
            .duck = {-170, 385},
            .car = {170, 375},
            .butterfly = {-400, 1170},
            .header = Place::At({0.5f, 0.6f}, {0, 400}, {920, 290}),
            .about = Place::At({0.5f, 0.6f}, {0, 185}, {920, 140}),
            .button = Place::Against(Anchor::kBottom, {0, 90}, {800, 180})};
  }
  return {.meadow = "onboarding/meadow",
          .cast = {{{Friend::Bear, {-370, 330}, 0.84f},
                    {Friend::Rabbit, {410, 330}, 0.8f},
                    {Friend::Korrelo, {0, 270}, 1.05f},
                    {Friend::Cat, {-690, 270}, 0.74f},
                    {Friend::Squirrel, {690, 270}, 0.74f}}},
          .duck = {-540, 170},
          .car = {550, 160},
          .butterfly = {-600, 730},
          .header = Place::At({0.5f, 0.7f}, {0, 190}, {1380, 170}),
          .about = Place::At({0.5f, 0.7f}, {0, 65}, {1380, 90}),
          .button = Place::Against(Anchor::kBottom, {0, 50}, {700, 164})};
}

void AddToy(UiRect& picture, std::string name, Sprite sprite, Vec2 at) {
  // Added before the toy so that it lies beneath it, and 58 lower: the upright duck at 385 has its
  // shadow at 327.
  AddImage(picture, name + "Shadow", "props/shadow",
           Place::At(Anchor::kBottom, at - Vec2(0, 58), {120, 0}));
  // The name can be moved only now, as the shadow's name was made from it.
  AddImage(picture, std::move(name), std::move(sprite), Place::At(Anchor::kBottom, at, {130, 0}));
}

void BuildWelcomePage(SceneObject& page, const WelcomeLayout& layout) {
  auto& view = page.Add<WelcomePageView>();
  SetUpPage(page, view);
  UiRect& area = AddSafeArea(page);
  view.HeaderLocalization =
      AddLocalizedText(area, "WelcomeHeader", "onboarding-welcome", layout.header,
                       {.size = 112, .minSize = 64, .color = Palette::kInk, .bold = true});
  AddLocalizedText(area, "WelcomeAbout", "onboarding-about", layout.about,
                   {.size = 52, .minSize = 38, .color = Palette::kInk});
  // WelcomePage subscribes to this button without a check, so it must be set, unlike the header.
  view.ButtonNext = AddOnwardButton(area, "GetStarted", "onboarding-start", layout.button);
}

}  // namespace

void AddWelcomePicture(UiParent parent, PageShape shape) {
  const WelcomeLayout layout = LayoutFor(shape);
  UiRect& picture = AddPanel(parent, "WelcomePicture", kSky).GetRect();
  AddImage(picture, "Meadow", layout.meadow, Place::Against(Anchor::kBottom));
  AddRig(picture, "Sun", "props/sun", Anchor::kTopRight, {-130, -125}, 0.9f);
  AddImage(picture, "Cloud", "props/cloud", Place::At(Anchor::kTopLeft, {140, -120}, {220, 0}));

  for (const auto& [who, feet, scale] : layout.cast) {
    UiSkeleton& member = AddCastMember(picture, who, Anchor::kBottom, feet, scale);
    // AddRig has already set each member idling; Korrelo alone goes on to loop a wave.
    if (who == Friend::Korrelo) member.Loop("wave");
  }
  AddToy(picture, "Duck", "props/duck", layout.duck);
  AddToy(picture, "Car", "props/car", layout.car);
  // Comes last, so that it passes in front of the friends and toys.
  AddRig(picture, "Butterfly", "props/butterfly", Anchor::kBottom, layout.butterfly, 0.6f);
}

// The builder captures just the shape and works out the layout whenever it runs, so the template
// holds no pointer to a layout that could expire.
Template WelcomeTemplate(PageShape shape) {
  return {"WelcomePage", [shape](SceneObject& page) { BuildWelcomePage(page, LayoutFor(shape)); }};
}

}  // namespace Korrelo::Lumeta
