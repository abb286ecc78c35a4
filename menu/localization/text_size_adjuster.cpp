/*
 * Restyles one text per language: the original look is recorded at the start, and then, there and
 * after each change of language, either the first matching adjustment is laid over the text or the
 * recorded look is put back. A group of languages is recognised by words in the current language's
 * name, not by a code. The recording has to come before the first adjustment, or the adjusted look
 * would pass for the original.
 */
#include "menu/localization/text_size_adjuster.h"

#include "engine/localization/localized_text.h"
#include "menu/localization/text_tables.h"

namespace Korrelo::Lumeta {
namespace {

bool IsCurrent(TextSizeAdjuster::Language group) {
  using enum TextSizeAdjuster::Language;
  switch (group) {
    case Arabic: return LanguageNameContains("arabic");
    case Chinese: return LanguageNameContains("chinese");
    case Japanese: return LanguageNameContains("japanese");
    case Korean: return LanguageNameContains("korean");
    case Indic: return LanguageNameContains("hindi");
    case Czech: return LanguageNameContains("czech");
    case Thai: return LanguageNameContains("thai");
    case Vietnamese: return LanguageNameContains("vietnamese");
    case Tagalog: return LanguageNameContains("tagalog");
    case Catalan: return LanguageNameContains("catalan");
    case Indonesian: return LanguageNameContains("indonesian");
    case Malay: return LanguageNameContains("malay");
    // A name with both words, such as "Portuguese (Brazil)", belongs to PortugueseBrazil alone, so
    // the order of these two groups among the adjustments does not matter.
    case Portuguese: return LanguageNameContains("portuguese") && !LanguageNameContains("brazil");
    case PortugueseBrazil:
      return LanguageNameContains("portuguese") && LanguageNameContains("brazil");
  }
  return false;
}

}  // namespace

void TextSizeAdjuster::Adjustment::Apply(Text& text) const {
  TextStyle& style = text.EditStyle();
  if (ChangeMaxSize) style.maxSize = MaxSize;
  if (ChangeLineSpacing) style.lineSpacing = LineSpacing;
  if (ChangeScale) text.Object().SetScale(Scale);
  if (ChangeFontStyle) style.fontStyle = FontStyle;
  if (ChangeAlignment) style.alignment = Alignment;
  if (ChangeMargin) style.margin = Margin;
}

void TextSizeAdjuster::OnStart() {
  _text = Object().Require<Text>();
  const TextStyle& style = _text->Style();
  _defaultFontStyle = style.fontStyle;
  _defaultMaxSize = style.maxSize;
  _defaultLineSpacing = style.lineSpacing;
  _defaultScale = Object().Scale();
  _defaultAlignment = style.alignment;
  _defaultMargin = style.margin;
  _wasMirrored = IsMirrored();
  UpdateText();
  Localization::Localized().Subscribe(*this, [this] { UpdateText(); });
}

void TextSizeAdjuster::UpdateText() {
  for (const Adjustment& adjustment : _adjustments) {
    // The first match ends the search, so a second adjustment for the same group has no effect.
    if (IsCurrent(adjustment.Language)) return adjustment.Apply(*_text);
  }
  RestoreDefaults();
}

void TextSizeAdjuster::RestoreDefaults() {
  TextStyle& style = _text->EditStyle();
  style.fontStyle = _defaultFontStyle;
  style.maxSize = _defaultMaxSize;
  style.lineSpacing = _defaultLineSpacing;
  // The alignment was captured for the direction of the language at the start.
  style.alignment = IsMirrored() == _wasMirrored ? _defaultAlignment : Mirrored(_defaultAlignment);
  Object().SetScale(_defaultScale);
  style.margin = _defaultMargin;
}

// While the object has no LocalizedText this is false in any language, so RestoreDefaults gives
// such a text its alignment back just as captured.
bool TextSizeAdjuster::IsMirrored() const {
  return Object().Get<LocalizedText>() && Localization::IsRightToLeft();
}

}  // namespace Korrelo::Lumeta
