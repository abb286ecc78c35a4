/*
 * Feeds marked-up strings to the parser and checks the spans, links and plain text that come out,
 * then turns right-to-left text between the order in which it is displayed and the order in which
 * it is read.
 */
#include "engine/text/markup.h"

#include <gtest/gtest.h>

#include "engine/text/unicode.h"

namespace Korrelo {
namespace {

TEST(Markup, TagsGiveEachStretchItsLookEvenWhenTheyOverlap) {
  const RichText text = RichText::Parse("a<color=#F00><b>b</color>c</b><color=#00FF0080><i><u>d");
  ASSERT_EQ(text.spans.size(), 4u);
  EXPECT_FALSE(text.spans[0].bold || text.spans[0].color);
  EXPECT_TRUE(text.spans[1].bold);
  EXPECT_EQ(text.spans[1].color, Color::Hex(0xFF0000));
  // The colour was closed while the bold was still open, so c keeps just the bold.
  EXPECT_TRUE(text.spans[2].bold && !text.spans[2].color);
  EXPECT_TRUE(text.spans[3].italic && text.spans[3].underline && !text.spans[3].bold);
  EXPECT_EQ(ColorCode(*text.spans[3].color), "00FF0080");
}

TEST(Markup, AnAlphaEndsWithTheLinkAroundIt) {
  const RichText text =
      RichText::Parse("<link=\"https://a.example/?b=c\"><alpha=#33>our <b>site</b>!</link> now");
  ASSERT_EQ(text.links.size(), 1u);
  EXPECT_EQ(text.links[0].id, "https://a.example/?b=c");
  EXPECT_EQ(text.links[0].text, "our site!");
  ASSERT_EQ(text.spans.size(), 4u);
  // 0x33 is 51, and 51 / 255 is 0.2. This span is the "!" after the bold word: closing the bold
  // leaves the alpha in force.
  EXPECT_FLOAT_EQ(text.spans[2].alpha, 0.2f);
  EXPECT_EQ(text.spans[3].alpha, 1);
  EXPECT_EQ(text.spans[3].link, -1);
}

TEST(Markup, WhatIsNotMarkupIsShownAsItStands) {
  for (const char* text : {"1 < 2 > 0", "<b", "<>", "</b>", "<span font='900'>", "<color=red>",
                           "<color=#12345>", "<color=#>", "<alpha=#123>", "&amp; <<"}) {
    EXPECT_EQ(RichText::Parse(text).WithoutTags(), text);
  }
  // The first < is shown because another follows it; the second then opens a real tag.
  EXPECT_EQ(RichText::Parse("a <<b>b<br>c").WithoutTags(), "a <b\nc");
  // A broken byte is replaced, and the tag in such a text stays visible.
  EXPECT_EQ(RichText::Parse("<b>a\xFF").WithoutTags(), "<b>a\uFFFD");
  // The length is given because a plain C string would end at the null character.
  EXPECT_EQ(RichText::Parse(std::string_view("a\0b", 3)).WithoutTags(), "a\uFFFDb");
}

TEST(Unicode, DisplayOrderTurnsIntoReadingOrderAndBack) {
  EXPECT_EQ(Unicode::FromDisplayOrder("ﺔﻌﺑﺎﺘﻤﻠﻟ ﺔﻠﻜﺸﻤﻟﺍ ﻞﺣ"), "حل المشكلة للمتابعة");
  EXPECT_EQ(Unicode::FromDisplayOrder("نﻻﺍ ﻞﺼﺣﺍ"), "احصل الان");
  EXPECT_EQ(Unicode::FromDisplayOrder("ךישמהל ידכ"), "כדי להמשיך");
  EXPECT_EQ(Unicode::FromDisplayOrder("解决问题，继续"), "解决问题，继续");
  EXPECT_EQ(Unicode::ToDisplayOrder("حل المشكلة للمتابعة"), "ﺔﻌﺑﺎﺘﻤﻠﻟ ﺔﻠﻜﺸﻤﻟﺍ ﻞﺣ");
  // The digits keep their own direction, so 30 must not come back as 03.
  EXPECT_EQ(Unicode::FromDisplayOrder(Unicode::ToDisplayOrder("עוד 30 משחקים")), "עוד 30 משחקים");
}

}  // namespace
}  // namespace Korrelo
