#pragma once

#include <string>
#include <string_view>

namespace Korrelo {

// What a locale's tag says. For letter case see engine/text/unicode.h.
class Culture {
 public:
  // Takes "zh-Hant-HK" as well as "pt_BR.UTF-8". What it cannot read has empty parts.
  explicit Culture(std::string_view tag);
  // The device's.
  static Culture Current();

  // Today's code for a retired one: "he" for "iw", "id" for "in", "fil" for "tl".
  const std::string& LanguageCode() const { return _language; }
  // The usual one when the tag names none: "Hant" for "zh-HK".
  const std::string& Script() const { return _script; }
  const std::string& Region() const { return _region; }

  // From ISO 639-2: "bul", "fil".
  std::string ThreeLetterIsoName() const;
  // From ISO 3166: "BRA". Empty without a region.
  std::string ThreeLetterRegionName() const;
  // "BGR", "FPO", and for Chinese "CHS", "CHT" or that of its region, such as "ZHH". For the
  // cultures that the app does not tell apart this way, the ISO name in capitals stands in.
  std::string ThreeLetterWindowsName() const;

 private:
  std::string _language;
  std::string _script;
  std::string _region;
};

}  // namespace Korrelo
