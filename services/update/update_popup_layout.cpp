/*
 * Builds the update pop-up's object tree in code and hands its parts to an UpdateAppPopupView. The
 * root carries the canvas and the view, while the visible parts hang under an inactive content
 * object that the view later activates and fades. The texts start empty, because the view writes
 * them at each showing. Both Later and Close are built, and the view's SetType picks which one is
 * seen.
 */
#include "services/update/update_popup_layout.h"

#include "app/palette/palette.h"
#include "app/ui_kit/sound_player.h"
#include "engine/input/modal_layer.h"
#include "engine/localization/localization.h"
#include "engine/localization/localized_text.h"
#include "engine/ui/build.h"
#include "services/update/equal_widths.h"
#include "services/update/update_app_popup_view.h"

namespace Korrelo::Lumeta {
namespace {

// Under the parental gate.
constexpr int kOrder = 800;
// Smaller than the 1380 by 1080 reference size by 70 units on each side.
constexpr Vec2 kCardSize{1240, 940};
constexpr float kCardRadius = 76;
constexpr float kTitleWidth = 1120;
// Narrow enough for two lines of about one length.
constexpr float kMessageWidth = 880;
constexpr float kButtonHeight = 132;

struct Answer {
  Button& button;
  LocalizedText& caption;
};

struct AnswerColors {
  Color face;
  Color shade;
  Color ink;
};

// A rounded plate that fills its parent, with its shade showing below.
void AddPlate(UiParent parent, Color face, Color shade, float radius, float thickness) {
  // Equal and opposite insets shift the shade down without changing its height: with 10, a strip
  // of 10 units shows below the face.
  const Padding lowered{.top = thickness, .bottom = -thickness};
  // Kept out of the layout, or a row would place the plate's panels beside the caption as items of
  // their own.
  LayoutOf(AddPanel(parent, "Shade", shade, Place::Stretch(lowered)).Rounded(radius)).ignoreLayout =
      true;
  LayoutOf(AddPanel(parent, "Face", face).Rounded(radius)).ignoreLayout = true;
}

Answer AddAnswer(UiParent row, std::string name, const AnswerColors& colors,
                 RectMaxSizeSetter& widths) {
  SceneObject& object =
      AddRow(row, std::move(name), {.padding = Padding::Sides(56, 0), .align = Anchor::kCenter},
             Place::Sized(0, kButtonHeight))
          .Object();
  // Two answers are seen at a time, so at this minimum they take 380 + 40 + 380 = 800 of the
  // card's 1240 units.
  LayoutOf(object).minWidth = 380;
  // A radius of 66, half the height of 132, rounds the ends into half circles.
  AddPlate(object, colors.face, colors.shade, kButtonHeight / 2, /*thickness=*/10);
  widths._buttonShrinkers.emplace_back(object.Add<HorizontalRectShrinker>());
  object.Add<KorreloUtils::KRToolkitUIElements::UIKit::SoundPlayer>();
  return {object.Add<Button>(),
          AddLocalizedText(object, "Caption", "", {},
                           {.size = 50, .color = colors.ink, .bold = true, .wrap = false})};
}

void AddAnswers(UiRect& card, UpdateAppPopupView& view) {
  RowLayout& row = AddRow(card, "UpdateAnswers", {.spacing = 40, .align = Anchor::kCenter},
                          Place::BottomBar(kButtonHeight, 60));
  row.controlChildWidth = false;
  // Update now is the last, in the order of reading.
  row.mirrored = Localization::IsRightToLeft();
  auto& widths = row.Object().Add<RectMaxSizeSetter>();

  constexpr AnswerColors kQuiet{Palette::kCreamShade, Color::Hex(0xE2C08C), Palette::kBrown};
  const Answer later = AddAnswer(row, "UpdateLater", kQuiet, widths);
  view._updateLaterButton = later.button;
  view._updateLaterButtonContainer = later.button.Object();
  view._buttonLaterLocalize = later.caption;

  const Answer close = AddAnswer(row, "UpdateClose", kQuiet, widths);
  view._closeButton = close.button;
  view._buttonCloseLocalize = close.caption;

  constexpr AnswerColors kInviting{Palette::kGreenShade, Color::Hex(0x2F7D38), kWhite};
  const Answer now = AddAnswer(row, "UpdateNow", kInviting, widths);
  view._updateNowButton = now.button;
  view._buttonUpdateLocalize = now.caption;
}

}  // namespace

void BuildUpdatePopup(SceneObject& root) {
  MakeCanvas(root, {.order = kOrder, .referenceSize = {1380, 1080}, .showWholeReference = true});
  auto& view = root.Add<UpdateAppPopupView>();

  SceneObject& content = AddRect(root, "UpdateContent").Object();
  // Hidden here and not at the root, since the view toggles the object that holds its CanvasGroup.
  content.SetActive(false);
  view._mainCanvas = content.Add<CanvasGroup>();
  // Up while it is shown.
  content.Add<ModalLayer>();
  AddPanel(content, "Blackout", Palette::kInk.WithAlpha(0.6f));

  // The 7 is half of the shade's 14 units, so card and shade together, 954 high, sit in the
  // centre.
  UiRect& card = AddRect(content, "UpdateCard", Place::Centered({0, 7}, kCardSize));
  AddPlate(card, Palette::kCream, Palette::kCreamShade, kCardRadius, /*thickness=*/14);
  AddImage(card, "Present", "update/present", Place::Against(Anchor::kTop, {0, -40}));

  view._mainTitleLocalize = AddLocalizedText(
      card, "UpdateTitle", "", Place::Against(Anchor::kTop, {0, -486}, {kTitleWidth, 110}),
      {.size = 68, .minSize = 40, .color = Palette::kInk, .bold = true});
  view._titleText = view._mainTitleLocalize->Object().Require<Text>();
  view._secondTitleLocalize = AddLocalizedText(
      card, "UpdateMessage", "", Place::Against(Anchor::kTop, {0, -592}, {kMessageWidth, 130}),
      {.size = 44, .minSize = 30, .color = Palette::kBrown});
  AddAnswers(card, view);
}

}  // namespace Korrelo::Lumeta
