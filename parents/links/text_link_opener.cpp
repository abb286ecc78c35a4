/*
 * Finds the link under the pointer and passes its id to the inherited opener, which brings the
 * lock and the event with it. The pressed look is a tag written into the text itself, so it is
 * removed by editing the text again.
 */
#include "parents/links/text_link_opener.h"

#include "app/environment/context.h"
#include "engine/ui/text.h"
#include "platform/base/strings.h"

namespace Korrelo::Lumeta {

void TextLinkOpener::OnStart() {
  auto& text = Object().Require<Text>();
  // Without this the text would not receive the pointer events.
  text.raycastTarget = true;
  if (Context::TargetStore() != Store::STORE_AMAZON) return;

  text.SetText(ReplaceAll(text.GetText(), ".net", ".com"));
  // That has changed the ids of links that are addresses too.
  for (const LinkDictionary& row : std::vector(_linkDictionaries)) {
    // The loop runs over a copy because AddLink appends to the list itself. An address without
    // ".net" is found under its old id and adds nothing.
    if (row.LinkId == row.AmazonLink) AddLink(ReplaceAll(row.LinkId, ".net", ".com"));
  }
}

void TextLinkOpener::OnPointerDown(const PointerEvent& event) {
  auto& text = Object().Require<Text>();
  if (const auto link = text.LinkAt(event.position)) {
    // The ">" ends the link's opening tag, so the dimming tag lands just before the words. Another
    // link with the same words is dimmed too.
    text.SetText(ReplaceAll(text.GetText(), ">" + link->text, ">" + _alphaTag + link->text));
  }
}

void TextLinkOpener::OnPointerClick(const PointerEvent& event) {
  if (const auto link = Object().Require<Text>().LinkAt(event.position)) OnButtonClick(link->id);
}

void TextLinkOpener::RemovePressedLook() {
  auto& text = Object().Require<Text>();
  text.SetText(ReplaceAll(text.GetText(), _alphaTag, ""));
}

}  // namespace Korrelo::Lumeta
