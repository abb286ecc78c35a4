/*
 * Lays out text with real fonts and checks line breaks, sizes, link positions and pixels. Most
 * cases build a layout from a text, a style and a box and ask it for its measures; those about
 * letter shapes compare whole pictures instead. The language set through Fonts is shared state
 * that affects layouts made after it, so tests that depend on it set it first.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/font.h"

namespace Korrelo {
namespace {

constexpr Vec2 kAnyRoom{TextLayout::kUnbounded, TextLayout::kUnbounded};
constexpr const char* kSentence = "Solve the problem to continue";

std::vector<std::uint32_t> PixelsOf(std::string_view text, const TextStyle& style = {}) {
  return TextLayout(text, style, kAnyRoom).Rasterize(1, kWhite).bitmap.pixels;
}

TEST(TextLayout, WrapsAtItsBoxAndFitsABoxOfItsOwnSize) {
  const TextStyle style{.lineSpacing = 20, .margin = {1, 2, 3, 4}};
  const Vec2 line = TextLayout(kSentence, style, kAnyRoom).Size();
  EXPECT_FALSE(TextLayout(kSentence, style, line).Overflows());

  // Five units too narrow for one line, so the text wraps, and the second line no longer fits the
  // height.
  const TextLayout narrow(kSentence, style, {line.x - 5, line.y});
  EXPECT_EQ(narrow.LineCount(), 2);
  EXPECT_TRUE(narrow.Overflows());
  // Two lines of 50, the gap of 8 that the line spacing makes, and 2 + 4 for the upper and lower
  // margins.
  EXPECT_FLOAT_EQ(narrow.Size().y, 50 + 8 + 50 + 6);
}

TEST(TextLayout, AutomaticSizeIsTheLargestThatKeepsWordsWhole) {
  const Vec2 box{300, 200};
  const char* german = "Datenschutzerklärung lesen";
  const TextLayout fitted(german, {.minSize = 10, .maxSize = 80}, box);
  EXPECT_FALSE(fitted.Overflows());
  // One size more no longer fits, which shows that the size found is the largest.
  EXPECT_TRUE(TextLayout(german, {.size = fitted.FontSize() + 1}, box).Overflows());
  EXPECT_EQ(TextLayout("OK", {.minSize = 10, .maxSize = 80}, box).FontSize(), 80);

  // From size 60 up the long word is wider than the box. It is broken to keep the width, and the
  // layout still reports that it overflows.
  const TextLayout broken(german, {.minSize = 60, .maxSize = 80}, box);
  EXPECT_TRUE(broken.Overflows());
  EXPECT_LE(broken.Size().x, box.x + 0.1f);
}

TEST(TextLayout, AnEllipsisKeepsALongTextInItsBox) {
  const Vec2 box{200, 110};
  const TextLayout cut("One two three four five six seven\neight nine", {.ellipsis = true}, box);
  EXPECT_EQ(cut.LineCount(), 2);
  EXPECT_LE(cut.Size().x, box.x + 0.1f);
}

TEST(TextLayout, LinksAreHitWhereAlignmentPutsThem) {
  const TextLayout layout("See <link=\"faq\">answers</link>",
                          {.alignment = TextAlignment::BottomRight, .margin = {.right = 20}},
                          {600, 200});
  // The right margin ends the text at 600 - 20 = 580, and its single line of 50 lies between 150
  // and 200. Of the misses below, the first is in the margin, the second above the line and the
  // third left of the link.
  ASSERT_TRUE(layout.LinkAt({575, 175}));
  EXPECT_EQ(layout.LinkAt({575, 175})->text, "answers");
  for (const Vec2& beside : {Vec2{585, 175}, Vec2{575, 140}, Vec2{370, 175}}) {
    EXPECT_FALSE(layout.LinkAt(beside));
  }
}

TEST(TextLayout, RightToLeftTextStartsAtTheRightWhateverItsFlag) {
  const auto startsAtTheRight = [](std::string_view first, std::string_view second, bool flag) {
    const std::string text =
        "<link=1>" + std::string(first) + "</link> <link=2>" + std::string(second);
    const TextLayout layout(text, {.rightToLeft = flag}, kAnyRoom);
    // Compares where the two words land, so it is true when the first one read stands further
    // right.
    return layout.LinkBounds("1")->min.x > layout.LinkBounds("2")->min.x;
  };
  for (const bool flag : {false, true}) {
    Fonts::SetLanguage("en");
    EXPECT_TRUE(startsAtTheRight("שלום", "עולם", flag));
    // In mixed text that begins with Latin letters the flag decides under English, while under
    // Arabic the text starts at the right either way.
    EXPECT_EQ(startsAtTheRight("Lumeta", "مرحبا", flag), flag);
    Fonts::SetLanguage("ar");
    EXPECT_TRUE(startsAtTheRight("Lumeta", "مرحبا", flag));
    // Without letters the text runs left to right, even with the flag set and Arabic as the
    // language.
    EXPECT_FALSE(startsAtTheRight("30 +", "7", flag));
  }
}

TEST(TextLayout, AColourTagInsideAnArabicWordLeavesItJoined) {
  // Arabic letters change shape, and so width, with their neighbours; shaping each side of the tag
  // by itself would give another total.
  EXPECT_NEAR(TextLayout("مش<color=#F00>كلة", {}, kAnyRoom).Size().x,
              TextLayout("مشكلة", {}, kAnyRoom).Size().x, 0.01f);
}

TEST(TextLayout, EveryScriptHasItsGlyphsAndAStrayCharacterIsNoticed) {
  const char* scripts = "Việt ğș Ελλά Їђ עברית عربي हिन्दी ไทย かな 漢汉 한글\r\n\u2028…";
  EXPECT_FALSE(TextLayout(scripts, {}, kAnyRoom).HasMissingGlyphs());
  EXPECT_TRUE(TextLayout("a\U000E1234\U0010FF00", {}, kAnyRoom).HasMissingGlyphs());
}

TEST(TextLayout, LettersTakeTheFormsOfTheLanguage) {
  Fonts::SetLanguage("ja");
  // The same two characters are drawn differently by language, so the pictures must differ
  // although the text does not.
  const auto japanese = PixelsOf("直骨");
  Fonts::SetLanguage("zh-CN");
  const auto simplified = PixelsOf("直骨");
  Fonts::SetLanguage("zh-TW");
  EXPECT_NE(japanese, simplified);
  EXPECT_NE(PixelsOf("直骨"), simplified);

  Fonts::SetLanguage("tr");
  // In Turkish the capital of i keeps its dot.
  EXPECT_EQ(PixelsOf("iyi", {.fontStyle = FontStyle::UpperCase}), PixelsOf("İYİ"));
}

TEST(TextLayout, ThePictureHasTheColoursOfTextTagsAndOutline) {
  const TextStyle style{.material = {.outlineWidth = 0.1f, .outlineColor = Color::Hex(0x0000FF)}};
  const auto pixels = TextLayout("H<color=#F00>H", style, kAnyRoom)
                          .Rasterize(2, Color::Hex(0x00FF00))
                          .bitmap.pixels;
  for (const std::uint32_t color : {0xFFFF0000, 0xFF00FF00, 0xFF0000FF}) {
    // Counts pixels of exactly these colours, alpha in the top byte, so blended edges do not help
    // to reach 100.
    EXPECT_GT(std::ranges::count(pixels, color), 100) << std::hex << color;
  }
  // A huge scale is held back so that the picture is at most 4096 wide.
  EXPECT_LE(TextLayout(kSentence, {}, kAnyRoom).Rasterize(1000, kWhite).bitmap.size.x, 4096);
}

TEST(Font, ItsTableTakesOnlyWhatItCanDraw) {
  Font& font = *Fonts::Find(Fonts::kRounded);
  font.isDynamic = true;
  // Characters the font lacks make the answer false, yet the others still go in: a once although
  // it is asked for twice, then b and é.
  EXPECT_FALSE(font.AddCharacters(U"abaЖ漢é"));
  EXPECT_EQ(font.Characters(), U"abé");
}

}  // namespace
}  // namespace Korrelo
