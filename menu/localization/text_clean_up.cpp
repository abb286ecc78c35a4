/*
 * Rewrites the markup or the line breaks of a text after each language change, as new text arrives
 * without the earlier edits. The edits work on the text's current content, so the two colorizers
 * first take out their own old tags.
 */
#include "menu/localization/text_clean_up.h"

#include "engine/localization/localization.h"
#include "engine/text/markup.h"
#include "platform/base/strings.h"

namespace Korrelo::Lumeta {
namespace {

std::string ColorTag(Color color) { return "<color=#" + ColorCode(color) + ">"; }

}  // namespace

void TextSpaceRemover::OnCreate() {
  Localization::Localized().Subscribe(*this, [this] { UpdateText(); });
}

// Words on either side of a break are joined without a space.
void TextSpaceRemover::UpdateText() { _text->SetText(ReplaceAll(_text->GetText(), "\n", "")); }

void TextWrapRemover::OnCreate() {
  if (!_text) _text = Object().Get<Text>();
  UpdateAlignment();
  Localization::Localized().Subscribe(*this, [this] { UpdateAlignment(); });
}

void TextWrapRemover::UpdateAlignment() {
  // A "\r\n" becomes two spaces, one for each character.
  _text->SetText(ReplaceAll(ReplaceAll(_text->GetText(), "\r", " "), "\n", " "));
}

void BoldTextColorizer::OnCreate() {
  if (!_text) _text = Object().Get<Text>();
  UpdateColorization();
  Localization::Localized().Subscribe(*this, [this] { UpdateColorization(); });
}

void BoldTextColorizer::UpdateColorization() {
  if (!_text || _text->GetText().empty()) return;
  const std::string open = ColorTag(_boldColor) + "<b>";
  const std::string close = "</b></color>";
  // An earlier colouring is undone first, so that they never nest.
  const std::string plain = ReplaceAll(ReplaceAll(_text->GetText(), open, "<b>"), close, "</b>");
  // Each bold part is wrapped on its own, with the colour outside and the bold tags inside.
  _text->SetText(ReplaceAll(ReplaceAll(plain, "<b>", open), "</b>", close));
}

void PrefixTextColorizer::OnCreate() {
  if (!_text) _text = Object().Get<Text>();
}

void PrefixTextColorizer::OnStart() {
  Localization::Localized().Subscribe(*this, [this] { Run(UpdateColorization()); });
}

Task<> PrefixTextColorizer::UpdateColorization() {
  if (!_text || _text->GetText().empty() || _targetSubstring.empty()) co_return;
  // The text is read after the wait, so a change made in that frame is included.
  co_await NextFrame();

  // Drops what an earlier run added: the closing tags and a colour tag at the very start.
  std::string text = ReplaceAll(_text->GetText(), "</color>", "");
  if (const std::size_t end = text.find('>'); text.starts_with("<color=#") && end != text.npos) {
    text.erase(0, end + 1);
  }
  // The last occurrence counts: with ":" as the target, "A: B: C" gets "A: B" coloured, and the
  // separator stays outside. At position 0 there is nothing to colour.
  const std::size_t separator = text.rfind(_targetSubstring);
  if (separator != text.npos && separator > 0) {
    text = ColorTag(_color) + text.insert(separator, "</color>");
  }
  _text->SetText(std::move(text));
}

}  // namespace Korrelo::Lumeta
