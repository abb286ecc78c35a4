/*
 * Holds the fixed table of languages and finds entries in it by code, by loosely written name or
 * by culture. The lookups return pointers into that one table, so they stay good and can be
 * compared by address. A culture is first mapped to one of the table's own codes, then looked up
 * by WithCode.
 */
#include "engine/localization/languages.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/localization/culture.h"

namespace Korrelo::Languages {
namespace {

// English has to stay first, since English() takes the entry at index 0.
constexpr Language kLanguages[] = {
    {"en", "English"},
    {"ar", "Arabic"},
    {"bg", "Bulgarian"},
    {"ca", "Catalan"},
    {"zh-CN", "Chinese-Simplified"},
    {"zh-TW", "Chinese-Traditional"},
    {"hr", "Croatian"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"nl", "Dutch"},
    {"et", "Estonian"},
    {"fi", "Finnish"},
    {"fr", "French"},
    {"de", "German"},
    {"el", "Greek"},
    {"he", "Hebrew"},
    {"hi", "Hindi"},
    {"hu", "Hungarian"},
    {"id", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"lv", "Latvian"},
    {"lt", "Lithuanian"},
    {"ms", "Malay"},
    {"nb", "Norwegian"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"pt-BR", "Portuguese-Brazil"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"sr", "Serbian"},
    {"sk", "Slovak"},
    {"sl", "Slovenian"},
    {"es", "Spanish"},
    {"sv", "Swedish"},
    {"tl", "Tagalog"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
};

// Matched whole, so a regional code counts only if it is listed itself.
constexpr std::string_view kRightToLeftCodes[] = {
    "ar",    "ar-AE", "ar-BH", "ar-DZ", "ar-EG", "ar-IQ", "ar-JO",
    "ar-KW", "ar-LB", "ar-LY", "ar-MA", "ar-OM", "ar-QA", "ar-SA",
    "ar-SY", "ar-TN", "ar-YE", "fa",    "he",    "ur",    "ji"};

// "Chinese (Simplified)" and "Chinese-Simplified" both give "chinesesimplified".
std::string LettersOf(std::string_view name) {
  std::string letters;
  // Unsigned, because std::isalpha and std::tolower are undefined for other negative values than
  // EOF.
  for (const unsigned char c : name) {
    if (std::isalpha(c)) letters += static_cast<char>(std::tolower(c));
  }
  return letters;
}

}  // namespace

std::span<const Language> All() { return kLanguages; }

const Language& English() { return kLanguages[0]; }

const Language* WithCode(std::string_view code) {
  const auto found = std::ranges::find(kLanguages, code, &Language::code);
  return found == std::end(kLanguages) ? nullptr : found;
}

const Language* Named(std::string_view name) {
  const std::string letters = LettersOf(name);
  // The whole name is tried first, or "Portuguese (Brazil)" would end as plain Portuguese.
  // "Chinese (Hong Kong)" matches nothing whole, is cut at the bracket and comes back as Chinese,
  // which gives zh-CN. The cut name has no bracket left, so this recurses once at most.
  for (const Language& language : kLanguages) {
    if (LettersOf(language.name) == letters) return &language;
  }
  if (letters == "filipino") return WithCode("tl");
  if (letters == "chinese") return WithCode("zh-CN");
  const std::size_t region = name.find('(');
  return region == name.npos ? nullptr : Named(name.substr(0, region));
}

const Language* ForCulture(const Culture& culture) {
  const std::string& language = culture.LanguageCode();
  // The table has no plain zh, so the script decides: zh-HK has Hant and gives zh-TW.
  if (language == "zh") return WithCode(culture.Script() == "Hant" ? "zh-TW" : "zh-CN");
  if (language == "pt" && culture.Region() == "BR") return WithCode("pt-BR");
  if (language == "no" || language == "nn") return WithCode("nb");
  // Culture turns tl into fil, while the table keeps tl, so this turns it back.
  return WithCode(language == "fil" ? "tl" : language);
}

bool IsRightToLeft(std::string_view code) {
  return std::ranges::count(kRightToLeftCodes, code) > 0;
}

}  // namespace Korrelo::Languages
