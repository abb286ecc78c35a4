/*
 * Picks alignment and font size from the current language code. The pop-up class instead resets
 * three texts by itself, without looking at the language.
 */
#include "menu/localization/text_aligment.h"

#include "engine/localization/localization.h"

namespace Korrelo::Lumeta {

void TextAligment::AlignText(const std::vector<Ref<Text>>& texts) {
  const std::string code = Localization::CurrentLanguageCode();
  for (const Ref<Text>& text : texts) {
    TextStyle& style = text->EditStyle();
    if (code == "ar" || code == "he") {
      style.alignment = TextAlignment::Right;
      style.size = 70;
    } else if (code == "ms") {
      // This branch and the next two set just the size, so the text keeps the alignment it had.
      style.size = 46;
    } else if (code == "el") {
      style.size = 48;
    } else if (code == "tl") {
      style.size = 45;
    } else {
      style.alignment = TextAlignment::Left;
      style.size = 50;
    }
  }
}

Routine TextAligmentPopup::RestoreTextAlignment() {
  // The short wait lets the reset override an alignment set in the meantime.
  co_await Seconds(0.01f);
  for (const Ref<Text>& text : {_popupTextShelf1, _popupTextShelf2, _popupTextShelf3}) {
    text->EditStyle().alignment = TextAlignment::BottomLeft;
  }
}

}  // namespace Korrelo::Lumeta
