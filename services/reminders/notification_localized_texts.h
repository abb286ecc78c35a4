#pragma once

#include "engine/scene/component.h"
#include "menu/localization/text_tables.h"

namespace Korrelo::Lumeta {

// What the reminders say. A language whose texts are empty shows the English ones.
class NotificationLocalizedTexts : public Component {
 public:
  // The keys of every table: the one-off reminder's text, and the repeating one's.
  static constexpr const char* kInstantMessage = "instant-message";
  static constexpr const char* kLaterMessage = "later-message";

  static TextsByLanguage ByLanguage();

  static const Localization::Texts englishText, danishText, germanText, greekText, spanishText,
      finnishText, frenchText, indonesianText, italianText, japaneseText, koreanText, malasianText,
      norwegianText, dutchText, portugueseText, portugueseBrasilText, russianText, swedishText,
      turkishText, thaiText, vietnameseText, traditionalChineseText, simplifiedChineseText;
  // Empty.
  static const Localization::Texts arabicText, bulgarianText, catalanText, czechText, estonianText,
      fillipinoText, hebrewText, hindiText, croatianText, hungarianText, latvianText, polishText,
      romanianText, slovakText, serbianText, ukrainianText;
};

}  // namespace Korrelo::Lumeta
