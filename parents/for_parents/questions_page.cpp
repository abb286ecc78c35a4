/*
 * Builds the page of questions and answers, with slots that fold open and a contact callout above
 * the footer. Each slot is a card whose header toggles a DropDownBehaviour, which holds the arrow
 * and the answer. The FaqFiller gets the shared remote content, three built-in sets of questions
 * that differ by store, and the first slot. The slots are made in advance, so their number limits
 * how many questions fit.
 */
#include "app/ui_kit/adaptive_layout_group.h"
#include "app/ui_kit/sound_player.h"
#include "parents/for_parents/pages.h"
#include "parents/for_parents/style.h"
#include "parents/layout/block_adjusters.h"
#include "parents/pages/faq_filler.h"
#include "parents/pages/page_setup.h"

namespace Korrelo::Lumeta::ForParents {
namespace {

// Well above the five built-in topics, to leave room for the server's questions.
constexpr int kMostQuestions = 30;

// Translates at the time of the call, so the texts are in the language current when the page is
// built. The topic "gate" gives parents-question-gate and parents-answer-gate, and only the answer
// receives the store's name.
std::shared_ptr<FaqContent> BuiltInQuestions(const std::string& store) {
  auto content = std::make_shared<FaqContent>();
  for (const std::string topic : {"stuck", "offline", "gate", "data", "updates"}) {
    content->DropDowns.emplace_back().SetContent(
        Localization::Translate("parents-question-" + topic),
        Localization::Translate("parents-answer-" + topic, {{"store", store}}));
  }
  return content;
}

SceneObject& AddQuestionSlot(SceneObject& page, int index) {
  SceneObject& slot = AddCard(page, "Question" + std::to_string(index)).Object();
  SetUpLine(slot.Add<ColumnLayout>(), {.expandWidth = true});
  auto& dropDown = slot.Add<DropDownBehaviour>();
  // Only the first question starts open.
  dropDown._isOpenOnAwake = index == 0;

  Button& header = AddButton(slot, "Header", kClear, {}, 0);
  header.showsPress = false;
  header.Object().Add<SoundPlayer>();
  header.onClick.Subscribe(dropDown, [&dropDown] { dropDown.ShowHide(); });
  SetUpLine(header.Object().Add<ColumnLayout>(),
            {.padding = Padding::Sides(32, 24), .expandWidth = true});
  RowLayout& row = AddRow(header, "Row", {.spacing = 20, .align = Anchor::kLeft}, {});
  TextLook look = kHeadingLook;
  look.size = 30;
  // With no minimum or preferred width, a long question gives way to the arrow instead of pushing
  // it off the card.
  ShareWidth(AddHeldLabel(row, "Question", "", look));
  Image& arrow = AddIcon(row, "Arrow", "for_parents/fold", 44);
  // The arrow has a button component of its own. Letting touches through makes a tap on it reach
  // the header, which does the folding.
  arrow.raycastTarget = false;
  dropDown._button = arrow.Object().Add<FlipStateButton>();

  LinearLayout& answer = AddHeldLabel(slot, "Answer", "", kBodyLook);
  // No padding at the top, because the header's 24 units already separate the two.
  answer.padding = {32, 32, 0, 28};
  // The holder and not the text inside it, so that the padding belongs to what is folded away.
  dropDown._paragraph = answer.Object();
  return slot;
}

LinearLayout& AddCalloutText(UiParent parent, std::string name, std::string term,
                             const TextLook& look) {
  LinearLayout& holder = AddHeldLabel(parent, std::move(name), std::move(term), look);
  // AddHeldLabel puts exactly one child, the text, into the holder it returns. Adding anything
  // before it there would break this lookup.
  SceneObject& text = holder.Object().Child(0);
  auto& adjuster = text.Add<TextAdjuster>();
  adjuster._textField = text.Require<Text>();
  // Mirroring the page's layout groups does not change this alignment, so it is set here for
  // languages read from the right.
  if (Localization::IsRightToLeft()) adjuster._baseAlignment = TextAlignment::TopRight;
  return holder;
}

void AddContactCallout(UiParent parent) {
  SceneObject& card = AddCard(parent, "Callout", kMenuColor).Object();
  SetUpLine(card.Add<AdaptiveLayoutGroup>(),
            {.spacing = 12, .padding = Padding::Sides(32, 28), .align = Anchor::kCenter});
  auto& adjuster = card.Add<CalloutAdjuster>();

  ColumnLayout& words = AddColumn(card, "Words", {.spacing = 6, .expandWidth = true}, {});
  // Only the words share the spare width. The column with the button keeps the width its content
  // needs.
  ShareWidth(words);
  adjuster._leftContainer = words;
  adjuster._leftHeading = AddCalloutText(words, "Heading", "parents-help-title", kHeadingLook);
  adjuster._leftParagraph = AddCalloutText(words, "Paragraph", "parents-help-text", kBodyLook);

  // Stored first, because the next line builds the pill inside it.
  adjuster._rightContainer = AddColumn(card, "Action", {}, {});
  Button& write = AddPill(*adjuster._rightContainer, "WriteToUs");
  AddPillLabel(write, "parents-contact");
  OpenLinkOnClick(write, "contact_us");
}

}  // namespace

void BuildQuestionsPage(SceneObject& page) {
  MakePage(page);
  page.Add<PageSetup>();
  auto& filler = page.Add<FaqFiller>();
  filler._remoteContent = SharedContent<FaqContent>();
  filler._offlineAmazon = BuiltInQuestions("Amazon Appstore");
  filler._offlineAndroid = BuiltInQuestions("Google Play");
  filler._offlineIOS = BuiltInQuestions("App Store");

  AddLabel(page, "Title", "parents-questions", kTitleLook);
  // The filler is handed this slot alone. The other 29 follow it directly as children of the page,
  // in the order of their index.
  filler._firstDropDown = AddQuestionSlot(page, 0);
  for (int i = 1; i < kMostQuestions; ++i) AddQuestionSlot(page, i);

  LinearLayout& end = AddPageEnd(page);
  // Inside the page end, the callout stays at the bottom with the footer when the questions are
  // few.
  AddContactCallout(end);
  AddFooter(end);
}

}  // namespace Korrelo::Lumeta::ForParents
