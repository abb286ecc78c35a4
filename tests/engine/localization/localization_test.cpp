/*
 * Checks how a device locale, a language name or a language code ends up as the language in force,
 * and what then follows from it: the announcement, the translations, the filled tags and the style
 * of a text on screen. The language is state shared through static functions, so each test sets
 * what it needs before it asks. The last test goes through the real terms of every language and
 * holds each against English, so an edit to the texts can fail it without any change to code.
 */
#include "engine/localization/localization.h"

#include <set>

#include "engine/localization/localized_text.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "platform/desktop/desktop_services.h"
#include "tests/support/engine_test.h"

namespace Korrelo {
namespace {

using testing::ElementsAre;

class Localizing : public EngineTest {};

TEST_F(Localizing, TheDeviceLocaleReachesTheRightLanguage) {
  // Script goes before region: "zh-HK" is traditional, yet "zh-Hans-HK" is simplified. "fil-PH"
  // beside "fi" catches a match on the first two letters, which would turn Filipino into Finnish.
  // "iw" and "in" are the old codes for Hebrew and Indonesian, which devices may still report.
  const std::pair<const char*, const char*> cases[] = {{"zh-HK", "Chinese-Traditional"},
                                                       {"zh-TW", "Chinese-Traditional"},
                                                       {"zh-Hans-HK", "Chinese-Simplified"},
                                                       {"zh", "Chinese-Simplified"},
                                                       {"pt-BR", "Portuguese-Brazil"},
                                                       {"pt-PT", "Portuguese"},
                                                       {"pt", "Portuguese"},
                                                       {"nb", "Norwegian"},
                                                       {"no-NO", "Norwegian"},
                                                       {"fil-PH", "Tagalog"},
                                                       {"fi", "Finnish"},
                                                       {"iw-IL", "Hebrew"},
                                                       {"in", "Indonesian"},
                                                       {"fr-CA", "French"},
                                                       {"sh", "SerboCroatian"},
                                                       {"xx-YY", "Unknown"}};
  for (const auto& [tag, name] : cases) {
    // The locale changes within one run, so an answer remembered from an earlier pass would fail
    // here.
    Profile().locale = tag;
    EXPECT_EQ(Localization::DeviceLanguage(), name) << tag;
  }
}

TEST_F(Localizing, OnlyAChangeToOneOfOurLanguagesIsAnnounced) {
  std::vector<std::string> heard;
  Localization::Localized().Subscribe(
      Open(), [&] { heard.push_back(Localization::CurrentLanguageCode()); });
  // Traced: the first two names are heard as "pt-BR" and "pt", "Klingon" and the empty name change
  // nothing, "Filipino" is heard as "tl", "Tagalog" is the same language again and stays silent,
  // and the last is heard as "en".
  for (const char* name : {"Portuguese (Brazil)", "Portuguese (Portugal)", "Klingon", "",
                           "Filipino", "Tagalog", "English (United Kingdom)"}) {
    Localization::SetLanguage(name);
  }
  // As a code to set, plain "zh" is ignored, although as a device locale it means simplified
  // Chinese.
  Localization::SetLanguageCode("zh");
  Localization::SetLanguageCode("zh-TW");
  EXPECT_THAT(heard, ElementsAre("pt-BR", "pt", "tl", "en", "zh-TW"));
}

TEST_F(Localizing, ATermThatEnglishLacksIsOneFault) {
  // An unknown language code still gets a text, and no fault is counted for it.
  EXPECT_EQ(Localization::TranslateInto("xx", "app-name"), "Lumeta");
  EXPECT_EQ(Localization::TranslateInto("th", "some-title-font"), Fonts::kThai);
  // The empty term is a quiet empty text. The unknown one below is asked for twice and must add up
  // to the single fault expected at the end.
  EXPECT_EQ(Localization::Translate(""), "");
  EXPECT_EQ(Localization::Translate("no-such-term"), "");
  EXPECT_EQ(Localization::Translate("no-such-term"), "");
  EXPECT_TRUE(Logged("no-such-term"));
  ExpectFaults(1);
}

TEST_F(Localizing, TagsAreFilledOnceAndNeverExpandAgain) {
  // The value of "a" looks like a tag itself. Filling the result again would replace it without
  // end, so filled-in text must not be scanned a second time. The last tag has no closing bracket
  // and stays as it was written.
  EXPECT_EQ(Localization::FillTags("[term:app-name]: [param:a], [param:a] [param:", "de",
                                   {{"a", "[param:a]"}}),
            "Lumeta: [param:a], [param:a] [param:");
}

TEST_F(Localizing, ATextFollowsTheLanguageBeforeAnyoneIsTold) {
  Scene& scene = Open();
  std::string textWhenTold;
  // Subscribed before the title exists, so the title can't owe its head start to an earlier
  // subscription.
  Localization::Localized().Subscribe(scene, [&] { textWhenTold = Seen("Title").text; });
  // A font term is the one kind whose text differs by language whatever the files hold.
  LocalizedText& title = AddLocalizedText(AddCanvas(scene, "Canvas"), "Title", "font",
                                          Place::Stretch(), {.align = TextAlignment::TopLeft});
  title.fontTerm = "font";
  // The handler gets the translation by reference and changes it before it is shown, hence the "!"
  // in the text but not in the font's name.
  title.localized.Subscribe(scene, [](std::string& translation) { translation += "!"; });
  const TextStyle& style = title.Object().Require<Text>().Style();

  // Two right-to-left languages in a row: mirroring the current alignment at each change, instead
  // of the one first given, would bring the second back to the left.
  for (const char* code : {"ar", "he"}) {
    Localization::SetLanguageCode(code);
    EXPECT_EQ(style.alignment, TextAlignment::TopRight);
    EXPECT_TRUE(style.rightToLeft);
  }
  EXPECT_EQ(textWhenTold, "Noto Sans Hebrew!");
  EXPECT_EQ(style.font, "Noto Sans Hebrew");

  Localization::SetLanguageCode("en");
  EXPECT_EQ(style.alignment, TextAlignment::TopLeft);
  EXPECT_FALSE(style.rightToLeft);
}

// The "[term:...]" and "[param:...]" tags of a text, in any order.
std::multiset<std::string> MarksOf(const std::string& text) {
  // A multiset, because a mark that stands twice in the original must stand twice in the
  // translation as well.
  std::multiset<std::string> marks;
  for (size_t at = text.find('['); at != text.npos; at = text.find('[', at + 1)) {
    // Without a closing bracket npos + 1 wraps to 0, and for a mark further on than the first
    // character the count becomes huge, so substr takes the rest of the text.
    marks.insert(text.substr(at, text.find(']', at) + 1 - at));
  }
  return marks;
}

TEST_F(Localizing, EveryLanguageHasExactlyTheEnglishTermsWithTheirMarksAndItsGlyphs) {
  // Guards the loop below, which would pass without checking anything if the list were empty.
  ASSERT_EQ(Languages::All().size(), 41u);
  const Localization::Texts& english = Localization::TermsOf("en");
  for (const Language& language : Languages::All()) {
    Localization::SetLanguageCode(language.code);
    SCOPED_TRACE(language.code);
    // A copy, since the loop takes it apart. A term that is lacking is inserted as an empty text
    // by own[term], which the check for "" catches, and is then erased again. What remains at the
    // end are terms unknown to English.
    Localization::Texts own = Localization::TermsOf(language.code);
    std::string all;
    for (const auto& [term, original] : english) {
      const std::string text = own[term];
      own.erase(term);
      EXPECT_NE(text, "") << "It lacks " << term;
      EXPECT_EQ(MarksOf(text), MarksOf(original)) << term;
      // Gathers the texts so that one unbounded layout per language can answer for the glyphs of
      // them all.
      all += text + "\n";
    }
    EXPECT_THAT(own, testing::IsEmpty()) << "English lacks these";
    EXPECT_FALSE(TextLayout(all, {}, Vec2(TextLayout::kUnbounded)).HasMissingGlyphs());
  }
}

}  // namespace
}  // namespace Korrelo
