/*
 * Checks how the characters needed by the translations are collected and put into the fonts. First
 * the collecting is tested alone on short texts. Then the whole tool is run, once on made-up
 * languages and a nearly empty font, and once on the app's own data.
 */
#include "devtools/fonts/fonts_generation_service.h"
#include "devtools/fonts/loc_term_utilities.h"
#include "engine/text/unicode.h"
#include "tests/support/engine_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class FontTool : public EngineTest {
 protected:
  FontsGenerationService& RunOn(std::vector<LanguageSource> sources) {
    auto& tool = Open().AddObject("Fonts").Add<FontsGenerationService>();
    // A symbol that no text here contains, so a 7 in a table can only come from this list.
    tool._requiredSymbols = "7";
    tool._languageAssets = std::move(sources);
    tool.EditorTryUpdateFonts();
    tool.EditorModifyStaticFonts();
    return tool;
  }

  static std::string TableOf(std::string_view font) {
    return Unicode::Encode(Fonts::Find(font)->Characters());
  }
};

TEST(LocTermUtilitiesTest, CollectsWhatIsDrawn) {
  const struct {
    const char* code;
    const char* text;
    bool isCaseSensitive;
    // Sorted and without repeats. Ignoring case adds both forms of a letter. Closed parameters
    // vanish, while an unclosed bracket is plain text. The emoji stand before U+FF01 because the
    // order goes by UTF-16 units, where they begin with 0xD83D. Arabic letters come in their
    // joined forms, here the final and the initial one.
    const char* characters;
  } cases[] = {{"en", "bA", true, "Ab"},
               {"en", "Ab", false, "ABab"},
               {"en", "a[param:x]b[term:y]", true, "ab"},
               {"en", "[term:", true, ":[emrt"},
               {"en", "\uFF01😁😀", true, "😀😁\uFF01"},
               {"ar", "بب", true, "\uFE90\uFE91"}};
  for (const auto& [code, text, isCaseSensitive, characters] : cases) {
    // "other" and "xx" are a decoy: the text has to be taken from the column whose language has
    // the given code.
    EXPECT_EQ(Unicode::Encode(LocTermUtilities::GetCharacters(
                  code, isCaseSensitive, {{"term", {"other", text}}}, {{"", "xx"}, {"", code}})),
              characters);
  }
}

TEST_F(FontTool, AFontKeepsWhatItHadAndGainsOnlyWhatItCanDraw) {
  Font& font = *Fonts::Find(Fonts::kRounded);
  // Characters can be added while the font is dynamic. It is then made static again, with the
  // single z in it.
  font.isDynamic = true;
  font.AddCharacters(U"z");
  font.isDynamic = false;

  const LanguageSource words{.languages = {{"English", "en"}}, .terms = {{"word", {"aж"}}}};
  const LanguageSource fonts{.languages = {{"English (Canada)", "en-CA"}, {"Elvish", "qya"}},
                             .terms = {{"font", {"Quicksand", "Runes"}}},
                             .fonts = {&font}};
  const auto& tool = RunOn({words, fonts});

  // The old z stays in front. Then come a in both cases, the remaining letters of "Quicksand" in
  // both cases and the 7: 1 + 2 + 16 + 1 = 20. The ж is left out as the font cannot draw it, and
  // "Runes" adds nothing.
  EXPECT_EQ(TableOf(Fonts::kRounded), "zAaCDIKNQSUcdiknqsu7");
  EXPECT_TRUE(Logged("Quicksand: Characters count changed from 1 to 20"));
  EXPECT_FALSE(font.isDynamic);
  EXPECT_THAT(tool.FontDataGroups.at(1).Languages, IsEmpty());
}

TEST_F(FontTool, WorksOnTheAppsFontsAndTranslations) {
  RunOn({LanguageSource::OfTheApp()});
  // For the first three fonts one letter must be there, and for two of them another must not, so a
  // font filled with every script would fail too.
  EXPECT_THAT(TableOf(Fonts::kRounded), testing::AllOf(HasSubstr("ß"), Not(HasSubstr("я"))));
  EXPECT_THAT(TableOf(Fonts::kSans), testing::AllOf(HasSubstr("Я"), HasSubstr("ω")));
  EXPECT_THAT(TableOf(Fonts::kThai), testing::AllOf(HasSubstr("ป"), Not(HasSubstr("L"))));
  EXPECT_THAT(TableOf("Noto Sans CJK JP"), IsEmpty());
}

}  // namespace
}  // namespace Korrelo::Lumeta
