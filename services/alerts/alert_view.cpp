/*
 * Builds the dialog's widgets and fills in their texts. Build makes the backdrop, then the card
 * with its texts and a row of buttons, and returns references to the parts. SetTexts and
 * SetCaption both go through ShowText, which hides whatever has no content, so a button appears
 * once it is given a caption.
 */
#include "services/alerts/alert_view.h"

#include "app/palette/palette.h"
#include "engine/localization/localization.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kCardWidth = 940;
constexpr float kButtonHeight = 116;

Button& AddAnswer(UiParent row, std::string name, Color plate, Color ink) {
  Button& button = AddButton(row, std::move(name), plate, Place::Sized(0, kButtonHeight), 40);
  // SetCaption finds this text as child 0 of the button, so it has to stay the first child.
  AddText(button, "Caption", "", Place::Stretch(Padding::Sides(20, 8)),
          {.size = 42, .minSize = 24, .color = ink, .bold = true});
  button.Object().SetActive(false);
  return button;
}

// The holder is what appears or disappears: the text's own object for a title or message, the
// whole button for a caption. An empty string still counts as content and keeps the holder
// visible; only a missing one hides it.
void ShowText(Text& text, SceneObject& holder, const std::optional<std::string>& content) {
  holder.SetActive(content.has_value());
  text.SetText(content.value_or(""));
}

}  // namespace

AlertView AlertView::Build(UiParent parent) {
  AlertView view;
  // Made before the card, so that the card is the later sibling and lies over it.
  view.dismissPanel =
      AddButton(parent, "AlertBackdrop", Palette::kInk.WithAlpha(0.55f), Place::Stretch(), 0);
  view.dismissPanel->showsPress = false;

  Image& card = AddPanel(parent, "AlertCard", kWhite, Place::Sized(kCardWidth, 0)).Rounded(56);
  SetUpLine(card.Object().Add<ColumnLayout>(),
            {.spacing = 36, .padding = Padding::All(56), .expandWidth = true, .fitHeight = true});
  view.titleText =
      AddText(card, "AlertTitle", "", {}, {.size = 56, .color = Palette::kInk, .bold = true});
  view.messageText = AddText(card, "AlertMessage", "", {}, {.size = 42, .color = Palette::kInk});

  RowLayout& row = AddRow(card, "AlertButtons", {.spacing = 24, .expandWidth = true}, {});
  // The positive answer is the last, in the order of reading.
  row.mirrored = Localization::IsRightToLeft();
  view.neutralButton = AddAnswer(row, "AlertNeutral", Palette::kMist, Palette::kInk);
  view.negativeButton = AddAnswer(row, "AlertNegative", Palette::kMist, Palette::kInk);
  view.positiveButton = AddAnswer(row, "AlertPositive", Palette::kTealShade, kWhite);
  return view;
}

void AlertView::SetTexts(const std::optional<std::string>& title,
                         const std::optional<std::string>& message) const {
  ShowText(*titleText, titleText->Object(), title);
  ShowText(*messageText, messageText->Object(), message);
}

void AlertView::SetCaption(Button& button, const std::optional<std::string>& caption) {
  ShowText(button.Object().Child(0).Require<Text>(), button.Object(), caption);
}

}  // namespace Korrelo::Lumeta
