/*
 * Drives the sample scenes by taps, drags and keys, as a user would, and reads the outcome from
 * the log, the shelf and the objects on screen. The shelf tests share OnTheShelf, which lets time
 * pass before it lists the items. The other tests mostly look for the lines that the scenes log.
 */
#include "devtools/test_scenes/scenes.h"
#include "devtools/test_scenes/shelf_test.h"
#include "devtools/test_scenes/test_scroll.h"
#include "engine/ui/image.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::ElementsAre;

class TestScenes : public AppTest {
 protected:
  // Waits three seconds before reading, so that the names are not taken while items still arrive
  // or close up. They keep the order of the controller's list.
  std::vector<std::string> OnTheShelf() {
    Advance(3s);
    std::vector<std::string> names;
    for (const auto& item : The<CommonShelfController>().GetShelfChildList()) {
      names.push_back(item->Object().Name());
    }
    return names;
  }
};

TEST_F(TestScenes, TheCarouselScrollsAndLogsClicks) {
  Launch({.scene = "ScrollTest"});
  Step();
  Tap(Pixel{640, 230});
  EXPECT_TRUE(Logged("menu item: 1"));

  Drag(Pixel{900, 400}, Pixel{470, 400});
  Advance(2s);
  // The name is read after the carousel has settled, so the test need not know which item a drag
  // of 430 pixels brings to the middle. The tap there must then log this same name.
  const std::string centred = The<TestScroll>().GetCurrentObjectInCenter()->Child(0).Name();
  EXPECT_NE(centred, "apple");
  Tap(Pixel{640, 400});
  EXPECT_TRUE(Logged("menu item: " + centred));
}

TEST_F(TestScenes, TheLocaleSampleShowsEachLanguagesPictureOrTheEnglishOne) {
  Launch({.scene = "LocaleSample"});
  Step();
  // German has a picture of its own, while Finnish falls back to the English folder. For "de" the
  // path is localization/german/parental_gate_title.
  for (const auto& [code, folder] : {std::pair("de", "german"), std::pair("fi", "English")}) {
    Tap(code);
    const std::string path = std::string("localization/") + folder + "/parental_gate_title";
    EXPECT_TRUE(Logged(path));
    EXPECT_TRUE(ObjectNamed("Title").Require<Image>().GetSprite() == Sprite(path));
  }
}

TEST_F(TestScenes, TheShelfClosesUpBehindAPlacedItemAndTakesTheKeys) {
  Launch({.scene = "ShelfTest"});
  EXPECT_THAT(OnTheShelf(), ElementsAre("apple", "duck", "pear", "car", "orange"));
  Drag("apple", "apple-outline");
  EXPECT_THAT(OnTheShelf(), ElementsAre("duck", "pear", "car", "orange"));
  // A placed item takes on the size of its outline.
  EXPECT_EQ(ObjectNamed("apple").Scale(), ObjectNamed("apple-outline").Scale());

  PressKey(Key{'R'});
  EXPECT_THAT(OnTheShelf(), ElementsAre("pear", "car"));
  EXPECT_EQ(The<CommonShelfController>().shelfType, ShelfType::ItemsScaleIn);
}

TEST_F(TestScenes, TheShelfCanRollItsItemsInShuffled) {
  LaunchInto(BuildShelfTestScene);
  // Chosen before OnTheShelf lets its three seconds pass, so that the items roll in under this
  // case.
  The<ShelfTestGameController>()._shelfTestCase = ShelftTestCase::TestRollInWithShuffling;
  const std::vector<std::string> inOrder{"apple", "duck", "pear", "car", "orange"};
  // The same five names must be there in a changed order, which 119 of the 120 possible orders
  // satisfy.
  EXPECT_THAT(OnTheShelf(),
              testing::AllOf(testing::UnorderedElementsAreArray(inOrder), testing::Ne(inOrder)));
}

TEST_F(TestScenes, TheExampleLogsItsHooksAndKeepsTheHintArmed) {
  Launch({.scene = "DragAndDropExample"});
  // The wrong outline comes first, because it gives the wrong-place and return messages. The pause
  // lets the duck get back before it is dragged again.
  Drag("duck", "car-outline");
  Advance(2s);
  Drag("duck", "duck-outline");
  for (const std::string hook : {"PRESSED: duck", "RELEASED: duck", "PUT IN WRONG PLACE: duck",
                                 "RETURN COMPLETED: duck", "INSTALLED: duck to duck-outline"}) {
    EXPECT_TRUE(Logged("SOME CUSTOM ACTION WHEN ELEMENT " + hook)) << hook;
  }
  AdvanceUntil([this] { return Seen("HintHand").alpha > 0; }, 10s);
}

}  // namespace
}  // namespace Korrelo::Lumeta
