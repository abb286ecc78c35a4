/*
 * Splits a locale tag once into language, script and region, from which the ISO and Windows names
 * are worked out on each call.
 */
#include "engine/localization/culture.h"

#include <unicode/locid.h>

#include "engine/device/phone.h"
#include "engine/text/unicode.h"
#include "platform/device/locale_tag.h"

namespace Korrelo {

Culture::Culture(std::string_view tag) {
  const std::optional<LocaleParts> parts = LocaleParts::Parse(tag);
  if (!parts) return;
  _language = parts->language;
  if (_language == "iw") _language = "he";
  if (_language == "in") _language = "id";
  if (_language == "tl") _language = "fil";
  _region = parts->region;

  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(parts->Tag(), status);
  locale.addLikelySubtags(status);
  // Only the script is taken from the completed locale: zh-HK gets Hant, while a tag without a
  // region keeps its region empty.
  _script = locale.getScript();
}

Culture Culture::Current() { return Culture(Phone().LocaleTag()); }

std::string Culture::ThreeLetterIsoName() const {
  return icu::Locale(_language.c_str()).getISO3Language();
}

std::string Culture::ThreeLetterRegionName() const {
  return icu::Locale("und", _region.c_str()).getISO3Country();
}

std::string Culture::ThreeLetterWindowsName() const {
  if (_language == "bg") return "BGR";
  if (_language == "fil") return "FPO";
  if (_language != "zh") return Unicode::ToUpper(ThreeLetterIsoName());
  // Any script but Hant, even an empty one, ends here: zh-Hans-HK gives CHS, and only SG has a
  // name of its own.
  if (_script != "Hant") return _region == "SG" ? "ZHI" : "CHS";
  if (_region == "HK") return "ZHH";
  return _region == "MO" ? "ZHM" : "CHT";
}

}  // namespace Korrelo
