/*
 * Checks how a device's locale tag becomes the game's language. The start hook, LocaleHelper and
 * Locale each turn the tag from Profile() into a language in their own way, so one tag may give
 * different results: the hook leaves "de-DE" at English, while Locale makes it German. The last
 * test covers the text tables, which are read by code or by language name and fall back on
 * English.
 */
#include "menu/localization/correction_of_localization.h"
#include "menu/localization/locale.h"
#include "menu/localization/locale_helper.h"
#include "menu/localization/localized_common_texts.h"
#include "platform/desktop/desktop_services.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using Cases = std::vector<std::pair<std::string, std::string>>;

class LanguageSelection : public AppTest {};

TEST_F(LanguageSelection, TheStartHookCorrectsOnlyItsOwnCultures) {
  for (const auto& [tag, code] : Cases{{"zh-HK", "zh-TW"},
                                       {"zh-CN", "zh-CN"},
                                       {"zh-TW", "en"},
                                       {"bg-BG", "bg"},
                                       {"fil-PH", "tl"},
                                       {"de-DE", "en"}}) {
    // Sets a known language first, so a tag that the hook does not correct, such as "de-DE", shows
    // as "en" and not as the result of the case before.
    Localization::SetLanguageCode("en");
    Profile().locale = tag;
    CorrectionOfLocalization::ApplyLocalizationCorrectionsBeforeSceneLoad();
    EXPECT_EQ(Localization::CurrentLanguageCode(), code) << tag;
  }
}

TEST_F(LanguageSelection, AHongKongDeviceStartsInTraditionalChinese) {
  Launch({.locale = "zh-HK"});
  EXPECT_EQ(Localization::CurrentLanguageCode(), "zh-TW");
}

TEST_F(LanguageSelection, LocaleHelperMatchesWholeSubtagsLongestFirst) {
  Scene& scene = Open();
  // "pt-AO" falls back on "pt", while "pt-BR" must not stop at "pt". In "xx-RU" only the region
  // looks like a language, and it must not count, so the answer is English.
  for (const auto& [tag, code] : Cases{{"fr-CA", "fr"},
                                       {"pt-BR", "pt-BR"},
                                       {"pt-AO", "pt"},
                                       {"fil-PH", "tl"},
                                       {"es-AR", "es"},
                                       {"zh-Hant-TW", "zh-TW"},
                                       {"zh-CN", "zh-CN"},
                                       {"zh-HK", "zh-TW"},
                                       {"iw", "he"},
                                       {"en-CA", "en"},
                                       {"no", "nb"},
                                       {"xx-RU", "en"}}) {
    Profile().locale = tag;
    scene.AddObject("Helper").Add<LocaleHelper>();
    Step();
    EXPECT_EQ(Localization::CurrentLanguageCode(), code) << tag;
  }
  EXPECT_TRUE(Logged("key: pt-BR : pt-BR"));
  EXPECT_TRUE(Logged("!!!Language Detected: PortugueseBR"));
  for (const auto& [key, language] : LocaleHelper::languageMapping) {
    // Each language in the mapping must have a name that Localization can turn into a code.
    EXPECT_NE(Localization::LanguageCodeOf(LocaleHelper::GetLanguageName(language)), "") << key;
  }
}

TEST_F(LanguageSelection, LocaleCutsItsCodeFromTheDeviceUntilOneIsStored) {
  for (const auto& [tag, name] : Cases{{"zh-Hant-TW", "chinese-traditional"},
                                       {"de-DE", "german"},
                                       {"fil-PH", "fillipino"},
                                       {"xx-YY", "english"}}) {
    Profile().locale = tag;
    EXPECT_EQ(Locale::CurrentLanguage(), name);
  }
  Locale::SetShortCode("pt-BR");
  // The device still says "xx-YY", so this name can only come from the stored code.
  EXPECT_EQ(Locale::CurrentLanguage(), "portuguese-brazil");
  EXPECT_EQ(Locale::LocalizedPathForResources("absent"), "localization/English/absent");
}

TEST_F(LanguageSelection, TablesFallBackOnEnglish) {
  constexpr CodedText kByCode[] = {{"tl", "Buksan"}, {"en", "Open"}};
  const TextsByLanguage& byName = LocalizedCommonTexts::textsByLanguage();
  Localization::SetLanguage("Tagalog");
  EXPECT_EQ(TextByCode(kByCode), "Buksan");
  // For Tagalog it is the table by name that answers in English; for German, below, it is the
  // table by code, which has no entry for it.
  EXPECT_EQ(TextByLanguageName(byName, "open"), "Open");
  Localization::SetLanguage("German");
  EXPECT_EQ(TextByCode(kByCode), "Open");
  EXPECT_EQ(TextByLanguageName(byName, "open"), "Öffnen");
  // Here the language is present but the key is not, so the fallback has to work for a single key
  // too.
  EXPECT_EQ(TextByLanguageName({{"english", {{"a", "A"}}}, {"german", {}}}, "a"), "A");
  EXPECT_EQ(byName.size(), 40u);
}

}  // namespace
}  // namespace Korrelo::Lumeta
