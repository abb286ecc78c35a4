/*
 * Builds the onboarding page on which four friends say what the games teach. CommentsTemplate only
 * wraps the page's shape in a recipe; when that runs, BuildCommentsPage adds the view and the
 * wall, then a safe area with the header, the comments and the two buttons. An upright page stacks
 * the comments in rows, a wide one sets them in columns, and both describe their bubbles to
 * AddBubble through a BubbleLayout.
 */
#include "app/palette/palette.h"
#include "engine/localization/reading_direction.h"
#include "menu/onboarding/page_parts.h"
#include "menu/onboarding/page_templates.h"

namespace Korrelo::Lumeta {
namespace {

using namespace PageParts;
using Localization::ForReading;
using Localization::PointForReading;
using Localization::ReadingStart;

constexpr Color kWall = Color::Hex(0xFDEBD3);
constexpr Color kWallStripe = Color::Hex(0xFAE1C3);
constexpr float kBubbleRadius = 56;

// A friend, and what the games teach: the name of its picture, and with a prefix its term.
struct Comment {
  Friend who;
  std::string_view topic;
};

// Shown in this order. The columns are spaced for four: the outer bubbles end 684 + 212 = 896 from
// the middle, within the 960 of a canvas 1920 wide.
constexpr std::array<Comment, 4> kComments{{{Friend::Bear, "shapes"},
                                            {Friend::Cat, "sizes"},
                                            {Friend::Squirrel, "fingers"},
                                            {Friend::Rabbit, "kindness"}}};

// The stripes are panels, because the wall may be of any height.
void AddPlayroom(SceneObject& page, float floorOffset) {
  Image& wall = AddPanel(page, "Wall", kWall);
  wall.Object().Add<RectMask>();
  // 25 stripes, 64 wide and 128 apart, reach 1568 to either side of the middle. Anchored to both
  // bottom and top, they take the wall's height, and the mask cuts what sticks out.
  for (int stripe = -12; stripe <= 12; ++stripe) {
    AddPanel(wall, "Stripe", kWallStripe,
             {.anchorMin = Anchor::kBottom,
              .anchorMax = Anchor::kTop,
              .position = {stripe * 128, 0},
              .sizeDelta = {64, 0}});
  }
  AddImage(wall, "Floor", "onboarding/floor", Place::Against(Anchor::kBottom, {0, floorOffset}));
  AddImage(wall, "Bunting", "onboarding/bunting", Place::Against(Anchor::kTop));
}

struct BubbleLayout {
  Placement bubble;
  Vec2 tailEdge;
  float tailAngle;  // At 0 it points down.
  Placement picture;
  Padding textMargin;
};

void AddBubble(UiRect& parent, const Comment& comment, const BubbleLayout& layout) {
  // "shapes" gives the picture "onboarding/shapes" and the term "onboarding-shapes", so a new
  // topic needs both.
  const std::string topic(comment.topic);
  UiRect& bubble = AddRect(parent, "Bubble", layout.bubble);
  // As large as the face but 12 lower, so that only a rim shows beneath it.
  AddPanel(bubble, "Shade", Palette::kCreamShade, Place::Stretch({.top = 12, .bottom = -12}))
      .Rounded(kBubbleRadius);
  AddPanel(bubble, "Face", kWhite).Rounded(kBubbleRadius);
  AddImage(bubble, "Tail", "onboarding/bubble-tail", Place::At(layout.tailEdge))
      .Object()
      .SetLocalRotation(layout.tailAngle);
  AddImage(bubble, "Topic", Sprite("onboarding/" + topic), layout.picture);
  AddLocalizedText(bubble, "Saying", "onboarding-" + topic, Place::Stretch(layout.textMargin),
                   {.size = 46, .minSize = 32, .color = Palette::kInk, .bold = true});
}

// One above the other, on shelves that come from the two sides in turn, the first from the side
// where reading starts.
void AddCommentsDown(UiRect& area) {
  UiRect& list = AddRect(area, "Comments", Place::Stretch({.top = 330, .bottom = 330}));
  for (std::size_t i = 0; i < kComments.size(); ++i) {
    // -1 is the left and 1 the right; the shelf, speaker, tail, picture and margins below all
    // follow from it.
    const float side = (i % 2 == 0 ? 1 : -1) * ReadingStart();
    // The middle of each of four equal bands, from the top: 0.875, 0.625, 0.375, 0.125.
    const float height = 1 - (i + 0.5f) / kComments.size();
    UiRect& row = AddRect(list, "Comment", Place::At({0.5f, height}, {0, 0}, {1000, 300}));
    AddImage(row, "Shelf", "onboarding/shelf", Place::At(Anchor::kBottom, {side * 370, -6}));
    SceneObject& speaker =
        AddCastMember(row, kComments[i].who, Anchor::kBottom, {side * 380, 22}, 0.56f).Object();
    // Its tail stays on the screen.
    speaker.SetScale(speaker.Scale() * Vec2(-side, 1));
    // With the speaker on the left, the bubble spans -190 to 500 and so ends at the row's edge.
    // The wide margin is on the picture's side: the text stops 115 from the bubble's middle, and
    // the picture starts at 137.
    AddBubble(row, kComments[i],
              {.bubble = Place::Centered({-side * 155, 10}, {690, 240}),
               .tailEdge = side < 0 ? Anchor::kLeft : Anchor::kRight,
               .tailAngle = side * 90,
               .picture = Place::Centered({-side * 232, 0}, {190, 0}),
               .textMargin = side < 0 ? Padding{30, 230, 16, 16} : Padding{230, 30, 16, 16}});
  }
}

// Side by side on the floor, each under its bubble, in the order of reading.
void AddCommentsAcross(UiRect& area) {
  for (std::size_t i = 0; i < kComments.size(); ++i) {
    // Gives -684, -228, 228 and 684, centred on the area. Dividing by 2.0f also makes the
    // subtraction one of floats; between unsigned values it would wrap round for the first
    // columns.
    const float x = (i - (kComments.size() - 1) / 2.0f) * 456;
    UiRect& column = AddRect(area, "Comment", ForReading(Place::At(Anchor::kBottom, {x, 240})));
    AddCastMember(column, kComments[i].who, Anchor::kCenter, {0, 0}, 0.68f);
    // Bubbles 424 wide at steps of 456 leave gaps of 32. The top margin of 166 keeps the text
    // below the picture.
    AddBubble(column, kComments[i],
              {.bubble = Place::Against(Anchor::kBottom, {0, 385}, {424, 340}),
               .tailEdge = Anchor::kBottom,
               .tailAngle = 0,
               .picture = Place::Against(Anchor::kTop, {0, -14}, {190, 0}),
               .textMargin = {20, 20, 166, 16}});
  }
}

void BuildCommentsPage(SceneObject& page, PageShape shape) {
  const bool isUpright = shape == PageShape::Upright;
  auto& view = page.Add<CommentsPageView>();
  SetUpPage(page, view);
  AddPlayroom(page, isUpright ? -230 : 0);

  UiRect& area = AddSafeArea(page);
  AddLocalizedText(
      area, "CommentsHeader", "onboarding-learning",
      isUpright ? Place::At(Anchor::kTop, {0, -225}, {980, 150})
                : Place::At(Anchor::kCenter, {0, 444}, {1500, 124}),
      {.size = 80, .minSize = 56, .color = Palette::kInk, .bold = true, .wrap = false});
  if (isUpright) {
    AddCommentsDown(area);
  } else {
    AddCommentsAcross(area);
  }

  const Vec2 nextSize = isUpright ? Vec2(760, 180) : Vec2(700, 164);
  // The middle of both buttons, whose lower edges are then 90 or 50 above the area's bottom: 90 +
  // 180 / 2 = 180 upright, 50 + 164 / 2 = 132 wide.
  const float y = (isUpright ? 90 : 50) + nextSize.y / 2;
  // On an upright page it is moved 110 off the middle to make room for the back button.
  view._buttonNext =
      AddOnwardButton(area, "LetsPlay", "onboarding-play",
                      ForReading(Place::At(Anchor::kBottom, {isUpright ? 110 : 0, y}, nextSize)));
  // Back lies where reading starts, and points there.
  view._buttonBack =
      AddButton(area, "PreviousPage", "ui/back",
                ForReading(Place::At(Anchor::kBottomLeft, {135, y}, {0, nextSize.y})));
  PointForReading(view._buttonBack->Object());
}

}  // namespace

// The shape is captured by value, because the recipe runs after this call has returned.
Template CommentsTemplate(PageShape shape) {
  return {"CommentsPage", [shape](SceneObject& page) { BuildCommentsPage(page, shape); }};
}

}  // namespace Korrelo::Lumeta
