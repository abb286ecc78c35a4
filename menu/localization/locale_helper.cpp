/*
 * Maps the device's preferred language tag to a supported language and selects that language by
 * its English name. The tag is first compared as it stands; if no key fits, it is reduced to
 * language and script and compared again, and American English is the last resort. OnStart runs
 * the whole path and logs its steps.
 */
#include "menu/localization/locale_helper.h"

#include "app/native/my_native_bindings.h"
#include "engine/localization/culture.h"
#include "engine/localization/localization.h"
#include "engine/text/unicode.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

using KRToolkitUtilities::NativeBindings::MyNativeBindings;
using enum LocaleHelper::SupportedLanguage;

// The order is free, since the longest matching key wins. There is no plain "en", so "en-AU"
// matches nothing and ends as EnglishUS by the fallback.
constexpr LocaleHelper::Mapping kMapping[] = {
    {"en-US", EnglishUS},
    {"ru", Russian},
    {"ar", Arabic},
    {"bg", Bulgarian},
    {"ca", Catalan},
    {"zh-Hans", ChineseSimplified},
    {"zh-Hant", ChineseTraditional},
    {"hr", Croatian},
    {"cs", Czech},
    {"da", Danish},
    {"nl", Dutch},
    {"en-GB", EnglishUK},
    {"et", Estonian},
    {"fil", Filipino},
    {"fi", Finnish},
    {"fr", French},
    {"de", German},
    {"el", Greek},
    {"he", Hebrew},
    {"hi", Hindi},
    {"hu", Hungarian},
    {"id", Indonesian},
    {"it", Italian},
    {"ja", Japanese},
    {"ko", Korean},
    {"lv", Latvian},
    {"lt", Lithuanian},
    {"ms", Malay},
    {"no", Norwegian},
    {"nb", Norwegian},
    {"pl", Polish},
    {"pt", PortuguesePT},
    {"pt-PT", PortuguesePT},
    {"pt-BR", PortugueseBR},
    {"ro", Romanian},
    {"sr", Serbian},
    {"sk", Slovak},
    {"sl", Slovenian},
    {"es", Spanish},
    {"sv", Swedish},
    {"th", Thai},
    {"tr", Turkish},
    {"uk", Ukrainian},
    {"vi", Vietnamese},
};

// The first string goes to the log, the second to Localization::SetLanguage. An entry with one
// string uses it for both, which works because value is initialized before language.
struct Names {
  std::string_view value;
  std::string_view language = value;
};

// In the order of SupportedLanguage.
constexpr Names kNames[] = {
    {"EnglishUS", "English (United States)"},
    {"Russian"},
    {"Arabic"},
    {"Bulgarian"},
    {"Catalan"},
    {"ChineseSimplified", "Chinese (Simplified)"},
    {"ChineseTraditional", "Chinese (Traditional)"},
    {"Croatian"},
    {"Czech"},
    {"Danish"},
    {"Dutch"},
    {"EnglishUK", "English (United Kingdom)"},
    {"Estonian"},
    {"Filipino"},
    {"Finnish"},
    {"French"},
    {"German"},
    {"Greek"},
    {"Hebrew"},
    {"Hindi"},
    {"Hungarian"},
    {"Indonesian"},
    {"Italian"},
    {"Japanese"},
    {"Korean"},
    {"Latvian"},
    {"Lithuanian"},
    {"Malay"},
    {"Norwegian"},
    {"Polish"},
    {"PortuguesePT", "Portuguese (Portugal)"},
    {"PortugueseBR", "Portuguese (Brazil)"},
    {"Romanian"},
    {"Serbian"},
    {"Slovak"},
    {"Slovenian"},
    {"Spanish"},
    {"Swedish"},
    {"Thai"},
    {"Turkish"},
    {"Ukrainian"},
    {"Vietnamese"},
    {"Undefined", "English (United States)"},
};
// Catches a language added without a name, but not two names in the wrong order.
static_assert(std::size(kNames) == static_cast<std::size_t>(Undefined) + 1);

const Names& NamesOf(LocaleHelper::SupportedLanguage language) {
  const auto index = static_cast<std::size_t>(language);
  // A value outside the enum gets entry 0, American English. A negative one becomes a huge index
  // in the cast and lands there too.
  return kNames[index < std::size(kNames) ? index : 0];
}

// Returns a pointer into the static table, or null when no key fits.
const LocaleHelper::Mapping* LongestMatch(std::string_view tag) {
  // The added hyphen makes a match end at a subtag: "fil-PH" becomes "fil-ph-", which starts with
  // "fil-" but not with "fi-".
  const std::string subtags = Unicode::ToLower(tag) + '-';
  const LocaleHelper::Mapping* longest = nullptr;
  for (const LocaleHelper::Mapping& mapping : kMapping) {
    // "pt-BR" fits both "pt" and "pt-BR", and the longer key wins.
    if (subtags.starts_with(Unicode::ToLower(mapping.key) + '-') &&
        (!longest || mapping.key.size() > longest->key.size())) {
      longest = &mapping;
    }
  }
  return longest;
}

}  // namespace

const std::span<const LocaleHelper::Mapping> LocaleHelper::languageMapping = kMapping;

LocaleHelper::SupportedLanguage LocaleHelper::GetSupportedLanguage() {
  const std::string tag = MyNativeBindings::GetPrefferedLanguage();
  Log::Info("!!!MyNativeBindings.GetPrefferedLanguage(): {}", tag);
  const Mapping* match = LongestMatch(tag);
  if (!match) {
    // "zh-HK" leaves its script unsaid, and "iw" is a retired code.
    const Culture culture(tag);
    // The region is dropped here, so language "zh" with script "Hant" finds "zh-Hant". An empty
    // script does no harm: "he-" still matches "he".
    match = LongestMatch(culture.LanguageCode() + '-' + culture.Script());
  }
  if (!match) return EnglishUS;
  Log::Info("key: {} : {}", match->key, tag);
  return match->language;
}

std::string LocaleHelper::GetLanguageName(SupportedLanguage language) {
  return std::string(NamesOf(language).language);
}

void LocaleHelper::SetLocalizationLanguage(SupportedLanguage language) {
  Localization::SetLanguage(GetLanguageName(language));
}

void LocaleHelper::OnStart() {
  const SupportedLanguage language = GetSupportedLanguage();
  Log::Info("!!!Language Detected: {}", NamesOf(language).value);
  SetLocalizationLanguage(language);
  Log::Info("{}", Localization::CurrentLanguage());
}

}  // namespace Korrelo::Lumeta
