/*
 * Checks text in three ways: the room it asks of a column, how its font shrinks to fit, and where
 * its glyphs and links land on screen. Each test puts text on a fresh canvas, changes it, then
 * reads its size, its font or the pixels.
 */
#include "engine/ui/text.h"

#include "engine/ui/layout.h"
#include "tests/support/engine_test.h"

namespace Korrelo {
namespace {

class TextOnCanvas : public EngineTest {
 protected:
  // One canvas unit is one pixel.
  Canvas& NewCanvas() { return AddCanvas(Open(), "Canvas", {.referenceSize = {1280, 800}}); }
};

TEST_F(TextOnCanvas, AColumnMakesRoomForItsLinesAsTheyChange) {
  auto& column = AddColumn(NewCanvas(), "Column", {}, Place::Centered({0, 0}, {300, 600}));
  Text& first = AddText(column, "First", "Short");
  Text& label = AddText(column, "Label", "Given", Place::Sized(200, 80));
  Step();
  EXPECT_FLOAT_EQ(first.GetRect().Height(), 50);
  EXPECT_EQ(label.GetRect().Size(), Vec2(200, 80));

  // Wraps onto a second line within the column's 300, which doubles the height.
  first.SetText("Too long for one line here");
  Step();
  EXPECT_FLOAT_EQ(first.GetRect().Height(), 100);
  EXPECT_FALSE(first.Overflows());

  // At size 20 the text fits one line again, 25 high.
  first.EditStyle().size = 20;
  Step();
  EXPECT_FLOAT_EQ(first.GetRect().Height(), 25);
}

TEST_F(TextOnCanvas, ShrinksWithItsRectangleUntilItOverflows) {
  Text& text = AddText(NewCanvas(), "Title", "Einstellungen", Place::Sized(900, 200),
                       {.size = 80, .minSize = 30});
  EXPECT_EQ(text.FontSize(), 80);
  text.GetRect().SetWidth(300);
  EXPECT_LT(text.FontSize(), 60);
  EXPECT_FALSE(text.Overflows());
  // Even the smallest size allowed, 30, is too wide here.
  text.GetRect().SetWidth(100);
  EXPECT_TRUE(text.Overflows());
}

TEST_F(TextOnCanvas, IsDrawnAndHitWhereItsScaleAndAlignmentPutIt) {
  Canvas& canvas = NewCanvas();
  AddPanel(canvas, "Paper", kWhite);
  // The ideograph for "one" is a single thick bar through the middle of its line.
  Text& text = AddText(
      canvas, "Text", "一<link=bar><color=#00F>一", Place::Centered({50, 20}, {500, 300}),
      {.size = 100, .color = Color::Hex(0xFF0000), .bold = true, .align = TextAlignment::TopLeft});
  text.Object().SetScale(2);
  Step();
  const Vec2 link = text.LinkBox("bar")->Center();
  // The centre is 690, 420 and the doubled box is 1000 by 600. The linked glyph is the second of
  // two 200 wide, so its middle is 300 from the left; half a line of 250 is 125 from the top.
  EXPECT_THAT(link, IsNear(Vec2(690 - 500 + 300, 420 + 300 - 125), 1));
  EXPECT_EQ(text.LinkAt(link)->text, "一");
  EXPECT_FALSE(text.LinkAt(link - Vec2(200, 0)));
  EXPECT_EQ(Seen("Text").text, "一一");

  // Pixel y runs down, hence 800 minus y; the 6 moves the point up onto the bar.
  const Pixel plain{link.x - 200, 800 - link.y - 6};
  const Pixel tagged{link.x, plain.y};
  EXPECT_EQ(ColorAt(plain), Color::Hex(0xFF0000));
  text.SetColor(Color::Hex(0x00FF00));
  EXPECT_EQ(ColorAt(plain), Color::Hex(0x00FF00));
  // A colour set by a tag outlasts SetColor, but SetAlpha fades it too.
  EXPECT_EQ(ColorAt(tagged), Color::Hex(0x0000FF));
  text.SetAlpha(0.5f);
  EXPECT_NEAR(ColorAt(tagged).r, 0.5f, 0.02f);
}

}  // namespace
}  // namespace Korrelo
