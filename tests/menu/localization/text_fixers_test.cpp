/*
 * Puts the components that correct localized texts on a text, switches the language and reads back
 * style, position and content. OpenText opens a new scene around the text, and Speak changes the
 * language and runs two frames so that the components can react. The order of the two matters: a
 * component that acts only at the start needs Speak before OpenText, and one that follows the
 * language needs it after. The language outlasts the scene, so a text may open in the one set
 * before.
 */
#include "menu/localization/hard_coded_thai.h"
#include "menu/localization/layout_rebuilders.h"
#include "menu/localization/material_preset_fixer.h"
#include "menu/localization/right_to_left.h"
#include "menu/localization/text_aligment.h"
#include "menu/localization/text_clean_up.h"
#include "menu/localization/text_size_adjuster.h"
#include "tests/support/engine_test.h"

namespace Korrelo::Lumeta {
namespace {

using enum TextAlignment;

class TextFixers : public EngineTest {
 protected:
  // A left-aligned, localized text that keeps its content, with whatever `equip` adds.
  Text& OpenText(const std::string& content, const std::function<void(Text&)>& equip) {
    Open([&](Scene& scene) {
      UiRect& frame = AddRect(AddCanvas(scene, "Canvas"), "Frame", Place::Sized(900, 300));
      Text& text = AddText(frame, "Text", content, Place::Centered({70, 5}, {800, 200}),
                           {.size = 60, .minSize = 20, .align = Left});
      text.Object().Add<LocalizedText>();
      // Runs last, so the components it adds find the LocalizedText and the style already there.
      equip(text);
    });
    return The<Text>();
  }

  void Speak(std::string_view code) {
    Localization::SetLanguageCode(code);
    Step(2);
  }
};

TEST_F(TextFixers, SwitchersFollowTheDirectionBackAndForth) {
  Text& text = OpenText("a", [](Text& text) {
    text.Object().Add<RTLAlignmentSwitcher>()._alignMiddleByDefault = true;
    text.Object().Add<RTLPositionSwitcher>();
    text.Object().Add<ArabicRTLWorkaround>();
  });
  for (const std::string code : {"he", "ar", "de", "ar", "en"}) {
    Speak(code);
    const bool mirrored = code == "he" || code == "ar";
    EXPECT_EQ(text.Style().alignment, mirrored ? Right : Center) << code;
    EXPECT_EQ(text.GetRect().AnchoredPosition(), Vec2(mirrored ? -70 : 70, 5)) << code;
    // Arabic is mirrored too, but the workaround turns this flag off, so only Hebrew keeps it.
    EXPECT_EQ(text.Style().rightToLeft, code == "he") << code;
  }
  // Speak would run two frames and might end the wait, so the language is set without them. What
  // is left waiting must cope with the text being gone.
  Localization::SetLanguageCode("ar");
  Open();  // With the workaround's wait under way.
  Speak("he");
}

TEST_F(TextFixers, ArabicStillReadsFromTheRightAfterTheWorkaround) {
  Speak("ar");
  Text& text = OpenText("<link=first>Lumeta</link> للأطفال <link=last>الصغار</link>",
                        [](Text& text) { text.Object().Add<ArabicRTLWorkaround>(); });
  Step();
  ASSERT_FALSE(text.Style().rightToLeft);
  // The flag is off, so the order has to show in the layout: the first link lies wholly to the
  // right of the last.
  EXPECT_GT(text.LinkBox("first")->min.x, text.LinkBox("last")->max.x);
}

TEST_F(TextFixers, SomeActOnlyOnTheLanguageAtTheStart) {
  const std::tuple<const char*, TextAlignment, float, const char*> cases[] = {
      {"he", Right, 70, "a!"},
      {"ms", Top, 46, "a"},
      {"el", Top, 48, "a"},
      {"tl", Top, 45, "a"},
      {"de", Left, 50, "a"}};
  for (const auto& [code, alignment, size, content] : cases) {
    Speak(code);
    Text& text = OpenText("a", [](Text& text) {
      // Starts at Top, so that the Left expected for "de" has to be set by a component.
      text.EditStyle().alignment = Top;
      text.Object().Add<TextAligment>().uiText = {text};
      auto& changer = text.Object().Add<ManualTextChanger>();
      changer._richText = text;
      changer._preFixText = "!";
    });
    EXPECT_EQ(text.Style().alignment, alignment) << code;
    // A later change of language must leave size and content as they were set at the start.
    Speak("ar");
    EXPECT_EQ(text.Style().size, size) << code;
    EXPECT_EQ(text.GetText(), content) << code;
  }
}

TEST_F(TextFixers, APopUpRestoresItsAlignmentEachTimeItIsEnabled) {
  Text& text = OpenText("a", [](Text& text) {
    auto& popup = text.Object().Add<TextAligmentPopup>();
    popup._popupTextShelf1 = popup._popupTextShelf2 = popup._popupTextShelf3 = text;
  });
  Step(2);
  // Hebrew moves the alignment to Right, so BottomLeft at the end shows that enabling set it
  // again, though the language is still Hebrew.
  Speak("he");
  ASSERT_EQ(text.Style().alignment, Right);
  text.Object().SetActive(false);
  text.Object().SetActive(true);
  Step(2);
  EXPECT_EQ(text.Style().alignment, BottomLeft);
}

TEST_F(TextFixers, AdjustmentsPileUpUntilALanguageHasNone) {
  using Group = TextSizeAdjuster::Language;
  Text& text = OpenText("a", [](Text& text) {
    text.Object().Add<TextSizeAdjuster>()._adjustments = {
        {.Language = Group::Portuguese, .ChangeLineSpacing = true, .LineSpacing = 12},
        {.Language = Group::Portuguese, .ChangeMaxSize = true, .MaxSize = 25},
        {.Language = Group::PortugueseBrazil,
         .ChangeMaxSize = true,
         .MaxSize = 30,
         .ChangeScale = true,
         .Scale = 2,
         .ChangeFontStyle = true,
         .FontStyle = FontStyle::Bold,
         .ChangeAlignment = true,
         .Alignment = Top,
         .ChangeMargin = true,
         .Margin = {1, 2, 3, 4}}};
  });
  const TextStyle atStart = text.Style();
  Speak("pt");
  EXPECT_EQ(text.FontSize(), 60);
  Speak("pt-BR");
  // Line spacing 12 is left over from "pt", whose largest size of 25 has given way to 30.
  EXPECT_EQ(text.Style(), (TextStyle{.size = 60,
                                     .minSize = 20,
                                     .maxSize = 30,
                                     .fontStyle = FontStyle::Bold,
                                     .alignment = Top,
                                     .lineSpacing = 12,
                                     .margin = {1, 2, 3, 4}}));
  EXPECT_EQ(text.Object().Scale(), Vec2(2));
  // English has no adjustment, so the whole style goes back to the start, and the scale with it.
  // The mirroring for Hebrew must still work afterwards.
  Speak("en");
  EXPECT_EQ(text.Style(), atStart);
  EXPECT_EQ(text.Object().Scale(), Vec2(1));
  Speak("he");
  EXPECT_EQ(text.Style().alignment, Right);
}

TEST_F(TextFixers, TheMaterialPresetFollowsTheFont) {
  Text& text = OpenText("a", [](Text& text) {
    auto& fixer = text.Object().Add<MaterialPresetFixer>();
    fixer._originals = {{"Quicksand Outlined", 0.1f}, {"Noto Sans Outlined", 0.2f}};
    text.EditStyle().material = fixer._originals[0];
    text.Object().Require<LocalizedText>().fontTerm = "font";
  });
  // German needs no other preset than the one the text began with, so nothing is logged; Russian
  // brings in the second preset, and English the first again.
  Speak("de");
  EXPECT_FALSE(Logged("Set material"));
  Speak("ru");
  EXPECT_EQ(text.Style().material.outlineWidth, 0.2f);
  EXPECT_TRUE(Logged("Set material Noto Sans Outlined"));
  Speak("en");
  EXPECT_EQ(text.Style().material.outlineWidth, 0.1f);
}

TEST_F(TextFixers, ALabelAndItsFrameAreFittedByWidthAndLanguage) {
  struct Case {
    const char* code;
    int number;
    float width, frameWidth, labelX;
  };
  // For "en" the frame takes 0.9 of the text's width, 378 for 420, and the label's x depends on
  // that width too. For "hi" with number 3 and for "zh-CN" the frame takes the full width. Number
  // 0 leaves frame and label where they are and sets the Thai text instead.
  for (const Case& c : {Case{"en", 1, 420, 378, 200},
                        {"en", 1, 600, 540, 600 / 2.3f},
                        {"en", 1, 680, 612, 70},
                        {"en", 1, 980, 882, 400},
                        {"hi", 2, 420, 378, 200},
                        {"hi", 3, 420, 420, 240},
                        {"zh-CN", 2, 420, 420, 240},
                        {"th", 0, 420, 900, 70}}) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.number << " " << c.width);
    Speak(c.code);
    Text& text = OpenText("", [&](Text& text) {
      text.EditStyle().margin.left = c.width;  // An empty text is as wide as its margin.
      auto& thai = text.Object().Add<HardCodedThai>();
      thai.textHolder = text;
      thai.text = "ไทย";
      thai.uniqueNumber = c.number;
    });
    Step(2);
    const UiRect& frame = *text.GetRect().ParentRect();
    EXPECT_NEAR(frame.Width(), c.frameWidth, 0.01f);
    // Half the new width, such as 189 for 378; a frame left alone stays at 0.
    EXPECT_NEAR(frame.AnchoredPosition().x, c.number ? c.frameWidth / 2 : 0, 0.01f);
    EXPECT_NEAR(text.GetRect().AnchoredPosition().x, c.labelX, 0.01f);
    EXPECT_EQ(text.GetText(), c.number ? "" : "ไทย");
  }
}

TEST_F(TextFixers, LineBreaksAreRemovedAgainAfterAChangeOfLanguage) {
  Text& wrapped = OpenText("a\r\nb", [](Text& text) { text.Object().Add<TextWrapRemover>(); });
  // Carriage return and line feed each become a space, hence two. The space remover further down
  // drops the line feed alone and keeps the carriage return.
  EXPECT_EQ(wrapped.GetText(), "a  b");
  wrapped.SetText("c\nd");
  Speak("de");
  EXPECT_EQ(wrapped.GetText(), "c d");

  Text& spaced =
      OpenText("a\r\nb", [](Text& text) { text.Object().Add<TextSpaceRemover>()._text = text; });
  EXPECT_EQ(spaced.GetText(), "a\rb");
  spaced.SetText("c\nd");
  // Another code than the "de" still set, so that it counts as a change.
  Speak("fr");
  EXPECT_EQ(spaced.GetText(), "cd");
}

TEST_F(TextFixers, ColouringsNeverNest) {
  Text& bold = OpenText("<b>a</b> b", [](Text& text) { text.Object().Add<BoldTextColorizer>(); });
  Speak("de");
  EXPECT_EQ(bold.GetText(), "<color=#FFFFFFFF><b>a</b></color> b");

  Text& prefix = OpenText("a: b: c", [](Text& text) {
    // Values outside 0 to 1 are clamped in the tag: 2 becomes FF and -1 becomes 00, while 0.5
    // becomes 80.
    text.Object().Add<PrefixTextColorizer>()._color = {2, 0.5f, -1, 1};
  });
  Speak("fr");
  // The prefix runs up to the last colon, so the first one is coloured with it.
  EXPECT_EQ(prefix.GetText(), "<color=#FF8000FF>a: b</color>: c");
  prefix.SetText("<color=#F00>: a</color>");
  Speak("it");
  // The old tags are taken off first, and as nothing stands before the colon, no new ones are put
  // on.
  EXPECT_EQ(prefix.GetText(), ": a");
}

TEST_F(TextFixers, OnlyTheTextRebuilderLaysOutAgainForAnotherLanguage) {
  Open([](Scene& scene) {
    Canvas& canvas = AddCanvas(scene, "Canvas");
    for (const char* name : {"Once", "Always"}) {
      AddRect(AddRow(canvas, name), "Item", Place::Sized(10, 10));
    }
    canvas.Object().FindChild("Once")->Add<LayoutGroupRebuildOnEnable>();
    canvas.Object().FindChild("Always")->Add<TextLayoutGroupRebuilder>();
    scene.AddObject("No group").Add<TextLayoutGroupRebuilder>();
  });
  Step(2);
  const auto item = [](const char* row) -> SceneObject& { return ObjectNamed(row).Child(0); };
  const Vec2 home = item("Once").LocalPosition();
  item("Once").SetLocalPosition({0, 0});
  item("Always").SetLocalPosition({0, 0});
  Speak("de");
  EXPECT_EQ(item("Once").LocalPosition(), Vec2(0));
  // Both rows are built alike, so the place read from the first serves for the second.
  EXPECT_EQ(item("Always").LocalPosition(), home);
}

}  // namespace
}  // namespace Korrelo::Lumeta
