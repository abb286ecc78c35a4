#include "engine/localization/culture.h"

#include <unicode/locid.h>

#include <algorithm>

#include "engine/text/unicode.h"
#include "platform/device/device.h"
#include "platform/device/device_services.h"

namespace Korrelo {

Culture::Culture(std::string_view tag) {
  std::string name(tag.substr(0, tag.find_first_of(".@")));
  std::ranges::replace(name, '_', '-');
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(name, status);
  if (U_FAILURE(status) || *locale.getLanguage() == '\0') return;

  _language = locale.getLanguage();
  if (_language == "iw") _language = "he";
  if (_language == "in") _language = "id";
  if (_language == "tl") _language = "fil";
  _region = locale.getCountry();
  locale.addLikelySubtags(status);
  _script = locale.getScript();
}

Culture Culture::Current() { return Culture(TheDevice().services->Locale()); }

std::string Culture::ThreeLetterIsoName() const {
  return icu::Locale(_language.c_str()).getISO3Language();
}

std::string Culture::ThreeLetterWindowsName() const {
  if (_language == "bg") return "BGR";
  if (_language == "fil") return "FPO";
  if (_language != "zh") return Unicode::ToUpper(ThreeLetterIsoName());
  if (_script != "Hant") return _region == "SG" ? "ZHI" : "CHS";
  if (_region == "HK") return "ZHH";
  return _region == "MO" ? "ZHM" : "CHT";
}

}  // namespace Korrelo
