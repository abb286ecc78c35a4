/*
 * Compares the culture's three-letter Windows and ISO names, and the device language, with a few
 * known cases. A culture that fits none of them leaves the language code untouched.
 */
#include "menu/localization/correction_of_localization.h"

#include "engine/localization/culture.h"
#include "engine/localization/localization.h"

namespace Korrelo::Lumeta {

void CorrectionOfLocalization::ApplyLocalizationCorrections() {
  const Culture culture = Culture::Current();
  const std::string windows = culture.ThreeLetterWindowsName();
  const std::string iso = culture.ThreeLetterIsoName();

  if (windows == "ZHH") {
    Localization::SetLanguageCode("zh-TW");
  } else if (windows == "CHS") {
    Localization::SetLanguageCode("zh-CN");
  } else if (Localization::DeviceLanguage() == "Bulgarian" || iso == "bul" || windows == "BGR") {
    Localization::SetLanguageCode("bg");
  }
  // Not part of the chain above, so it has the last word: a device language of "Bulgarian" with
  // the ISO name "fil" ends as "tl".
  if (iso == "fil" || windows == "FPO") Localization::SetLanguageCode("tl");
}

}  // namespace Korrelo::Lumeta
