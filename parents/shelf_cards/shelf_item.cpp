/*
 * Writes an app's texts into the card's labels, with tags taking effect or not according to the
 * kind of card. The title, the description and the featured label get their font in OnStart, but
 * the button's caption gets it along with each new text.
 */
#include "parents/shelf_cards/shelf_item.h"

#include "engine/text/font.h"
#include "engine/ui/text.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void TextShelfItem::OnStart() {
  for (const Ref<Text>& label : {title, description, featuredText}) {
    // The featured label is optional; list cards are built without one.
    if (label) label->EditStyle().font = GetCurrentlyUsedFont();
  }
  AShelfItem::OnStart();
}

void TextShelfItem::SetTitle(std::string text) { Show(*title, std::move(text)); }

void TextShelfItem::SetDescription(std::string text) { Show(*description, std::move(text)); }

void TextShelfItem::SetFeatured(std::string text) {
  if (featuredText) Show(*featuredText, std::move(text));
}

void TextShelfItem::SetGetNowButtonText(std::string text) {
  const std::string font = GetCurrentlyUsedFont();
  // An empty font name stands for the language's own font, so the log looks up that font's name
  // instead.
  Log::Info("ITEM FONT CHANGED TO: {}",
            font.empty() ? Fonts::ForLanguage(Fonts::Language()).Name() : font);
  Text& caption = Ref(getNowButton->FindChild("Text"))->Require<Text>();
  caption.EditStyle().font = font;
  Show(caption, std::move(text));
}

void TextShelfItem::Show(Text& label, std::string text) const {
  label.EditStyle().richText = _isRichText;
  label.SetText(std::move(text));
}

}  // namespace Korrelo::Lumeta
