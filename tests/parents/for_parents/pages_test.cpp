/*
 * Checks how the parents' pages are built, laid out and left: the menu, the ways back, turning the
 * screen, fitting on several devices, mirroring and deleting downloads. Tests enter through
 * ForParentsTest, steer by the names of objects, and read back which are active and where they
 * lie. Without a server the pages show their built-in content, and with a LumetaServer its
 * samples. Build flags and page settings are changed before the scene is built, as it is built
 * from them.
 */
#include "engine/device/screen.h"
#include "engine/ui/text.h"
#include "menu/onboarding/onboarding_saves.h"
#include "parents/area/for_parents_controller.h"
#include "parents/for_parents/scene.h"
#include "parents/layout/menu_item_adjuster.h"
#include "parents/pages/faq_filler.h"
#include "tests/environment/test_build_flags.h"
#include "tests/parents/for_parents/for_parents_test.h"
#include "tests/support/log_capture.h"
#include "tests/support/text_fit.h"
#include "tools/server/lumeta_server.h"

namespace Korrelo::Lumeta {
namespace {

using namespace testing;
using ForParentsPages = ForParentsTest;

std::vector<std::string> ActiveChildrenOf(std::string_view name) {
  std::vector<std::string> names;
  for (const auto& child : ObjectNamed(name).Children()) {
    // The order of the children is kept, so ElementsAre() checks the order on the page as well as
    // what is shown.
    if (child->IsActive()) names.push_back(child->Name());
  }
  return names;
}

TEST_F(ForParentsPages, WithoutAServerEveryPageHasItsOwnContentAtOnce) {
  // Set before Enter(), so that the answer to the fifth question is written for this store.
  TestBuildFlags().store = Store::STORE_AMAZON;
  Enter();
  EXPECT_FALSE(IsActive("Preloader"));
  EXPECT_THAT(ActiveChildrenOf("Items/Content"),
              ElementsAre("About", "Our apps", "Questions", "Settings"));
  EXPECT_THAT(Seen("Welcome/Paragraph").text, StartsWith("Lumeta is"));

  GoTo("Our apps");
  EXPECT_THAT(ActiveChildrenOf("Pages"), ElementsAre("AppsPage"));
  EXPECT_TRUE(IsActive("NoApps"));

  GoTo("Questions");
  EXPECT_FALSE(IsActive("Question4/Answer"));
  Tap("Question4/Header");
  EXPECT_TRUE(IsActive("Question4/Answer"));
  EXPECT_THAT(Seen("Question4/Answer").text, HasSubstr("Amazon"));
}

TEST_F(ForParentsPages, BackLeadsToTheMenuAndTurnsTheScreenBack) {
  Owner listener;
  std::vector<std::string> heard;
  ForParentsController::OnForParentsOpen.Subscribe(listener, [&] { heard.push_back("open"); });
  ForParentsController::OnForParentsClose.Subscribe(listener, [&] { heard.push_back("close"); });
  Launch({.scene = "MainMenu"});
  for (const std::string way : {"Back", "TopBack", "key"}) {
    SCOPED_TRACE(way);
    Advance(1s);
    Tap("ForParentsButton");
    PassTheGate();
    AdvanceUntilScene("ForParents");
    Advance(1s);
    // The Back button is tried in landscape. The other two ways start from a screen turned
    // upright, so leaving must also turn it back.
    if (way != "Back") {
      GoTo("Settings");
      TapAndWait("Vertical");
      EXPECT_FALSE(Screen::IsLandscape());
    }
    way == "key" ? PressBack() : Tap(way);
    AdvanceUntilScene("MainMenu", 2s);
    EXPECT_TRUE(Screen::IsLandscape());
    EXPECT_FALSE(Screen::IsAutorotationAllowed(ScreenOrientation::Portrait));
  }
  // One open and one close for each of the three rounds, whichever way led back.
  EXPECT_THAT(heard, ElementsAre("open", "close", "open", "close", "open", "close"));
}

TEST_F(ForParentsPages, TurningATabletSwapsTheColumnForADrawerAndBack) {
  LumetaServer server;
  Enter({.screen = {1728, 1080}, .server = server.Url()});
  GoTo("Our apps");
  const auto expectLandscape = [this] {
    EXPECT_EQ(Seen("Menu").box.value(), (Rect{{0, 0}, {216, 1080}}));
    EXPECT_TRUE(IsActive("About/SmallName"));
    EXPECT_FALSE(IsActive("TopBar") || IsActive("Dimmer"));
    // With two columns, words and pictures change sides from app to app, so the right one holds
    // the words of the first and third and the pictures of the second. Upright, all six blocks
    // follow one another in the left column.
    EXPECT_THAT(ActiveChildrenOf("Right"), ElementsAre("TextBlock0", "ImageBlock1", "TextBlock2"));
  };
  expectLandscape();

  Resize({1080, 1728});
  Step(5);
  EXPECT_FALSE(IsActive("Menu"));
  EXPECT_THAT(ActiveChildrenOf("Left"), ElementsAre("ImageBlock0", "TextBlock0", "ImageBlock1",
                                                    "TextBlock1", "ImageBlock2", "TextBlock2"));
  TapAndWait("OpenMenu");
  TapAndWait("Items/Our apps");
  EXPECT_TRUE(IsActive("About/Name"));
  // This point lies beside the drawer, and a tap there closes it.
  TapAndWait(Pixel{900, 900});
  EXPECT_FALSE(IsActive("Menu"));

  // In the middle of the drawer's slide.
  TapAndWait("OpenMenu");
  // A plain Tap() does not wait for the slide to end, so the screen turns while the drawer is
  // still closing. The column must come out in its full place all the same.
  Tap(Pixel{900, 900});
  Resize({1728, 1080});
  Advance(1s);
  expectLandscape();
}

// A screen for the layout tests, with the columns expected on it. Pixels alone do not decide them:
// the upright tablet is 1536 / 264 = 5.8 inches wide and gets two columns of settings, while the
// phone, with more pixels, is 1920 / 420 = 4.6 inches wide and gets one.
struct Device {
  const char* name;
  IVec2 screen;
  float dpi;
  int skillColumns;
  int settingColumns;
};

class ForParentsLayout : public ForParentsTest, public WithParamInterface<Device> {
 protected:
  static int ColumnsOf(const char* grid) { return ObjectNamed(grid).Require<GridLayout>().columns; }

  // Checks that no text overflows and that nothing sticks out at the sides by more than a pixel of
  // rounding. Height is not checked, as the pages scroll.
  void ExpectThePageToFit() {
    const Rect view = ObjectNamed("Pages").Require<UiRect>().ScreenBox();
    for (const Graphic* graphic : ObjectNamed("Pages").GetAllInChildren<Graphic>()) {
      SCOPED_TRACE(graphic->Object().Name());
      if (const auto* text = dynamic_cast<const Text*>(graphic)) EXPECT_FALSE(text->Overflows());
      // Pictures of a gallery that are not in view lie outside it by design, so they are left out.
      if (graphic->Object().Parent()->Name() == "Strip") continue;
      EXPECT_GE(graphic->GetRect().ScreenBox().min.x, view.min.x - 1);
      EXPECT_LE(graphic->GetRect().ScreenBox().max.x, view.max.x + 1);
    }
  }
};

TEST_P(ForParentsLayout, EveryPageFitsAndEndsWithItsLinks) {
  LumetaServer server;
  Enter({.screen = GetParam().screen, .dpi = GetParam().dpi, .server = server.Url()});
  for (const char* page : {"Our apps", "Questions", "Settings", "About"}) {
    SCOPED_TRACE(page);
    GoTo(page);
    ExpectThePageToFit();
    ScrollToEnd();
    TapAndWait("terms");
  }
  // One link from the end of each of the four pages.
  EXPECT_THAT(Opened(), SizeIs(4));
  EXPECT_EQ(ColumnsOf("Skills"), GetParam().skillColumns);
  EXPECT_EQ(ColumnsOf("Rows"), GetParam().settingColumns);
}

TEST_P(ForParentsLayout, EveryPageFitsInEveryLanguage) {
  // Brings the pages that are hidden by default into the menu, so that their texts are measured
  // too.
  ForParents::Settings()->HiddenPages.clear();
  Enter({.screen = GetParam().screen, .dpi = GetParam().dpi});
  InEveryLanguage([this] {
    // The menu and the questions take the language when the scene is built.
    Scenes::Load("ForParents");
    Step(5);
    if (IsActive("TopBar")) TapAndWait("OpenMenu");
    for (auto* item : ObjectNamed("Items").GetAllInChildren<MenuItemAdjuster>()) {
      // The button is raised directly, because the names in the menu change with the language.
      if (!item->Page->IsActive()) item->_button->onClick.Raise();
      for (auto* question : item->Page->GetAllInChildren<DropDownBehaviour>()) {
        // A closed answer takes no part in the layout, so each is opened before the texts are
        // measured.
        question->_paragraph->SetActive(true);
      }
      Step(3);
      ASSERT_TRUE(item->Page->IsActive());
      ExpectTextsFit(ObjectNamed("Layout"));
      ExpectThePageToFit();
    }
  });
}

// The device's name ends the name of each test, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, ForParentsLayout,
                         Values(Device{"Tablet", {2048, 1536}, 264, 3, 2},
                                Device{"UprightTablet", {1536, 2048}, 264, 3, 2},
                                Device{"Phone", {1920, 1080}, 420, 3, 1},
                                Device{"UprightPhone", {1080, 2400}, 420, 2, 1},
                                Device{"UprightNarrowPhone", {900, 2340}, 420, 1, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ForParentsPages, ARightToLeftLanguageMirrorsTheRowsWhole) {
  Enter({.locale = "he"});
  // Gives the left edge on the screen, so a greater value means further to the right.
  const auto x = [](const char* name) {
    return ObjectNamed(name).Require<UiRect>().ScreenBox().min.x;
  };
  EXPECT_GT(x("Welcome/Words"), x("Welcome/Frame"));

  GoTo(Localization::Translate("parents-settings"));
  EXPECT_GT(x("MusicRow"), x("SoundsRow"));
  EXPECT_GT(x("MusicRow/Icon"), x("MusicRow/Label"));
  EXPECT_GT(x("MusicRow/Label"), x("MusicSwitch"));
  const float on = x("MusicSwitch/Knob");
  TapAndWait("MusicSwitch");
  // The tap turns the music off. The knob then moves to the right, where in a left-to-right
  // language it would move to the left.
  EXPECT_GT(x("MusicSwitch/Knob"), on);
}

TEST_F(ForParentsPages, StartingAndVisitingWithoutAServerWarnsOfNothing) {
  // Without this the first launch would lead to the onboarding and not to the main menu.
  OnboardingSaves::SetShown(true);
  LogCapture warnings(Log::Level::Warning);
  Launch();
  AdvanceUntilScene("MainMenu");
  Advance(5s);
  Revisit();
  EXPECT_THAT(warnings.Take(), IsEmpty());
}

TEST_F(ForParentsPages, ADownloadGoesAtASecondTapOrWithAllOthers) {
  auto& downloads = *SharedContent<DownloadsContent>();
  downloads.SetPageContent(
      "Downloads", "", {{"apple", "props/apple"}, {"pear", "props/pear"}, {"car", "props/car"}});
  Owner listener;
  std::vector<std::string> deleted;
  downloads.OnDelete.Subscribe(listener, [&](const std::string& key) { deleted.push_back(key); });
  ForParents::Settings()->HiddenPages.clear();
  Enter();
  GoTo("Downloads");

  Tap("pear");
  EXPECT_TRUE(IsActive("pear/Bin"));
  // The first tap only shows the bin. After 2.1 seconds that has lapsed, so the next tap counts as
  // a first one again, and only the one soon after it deletes.
  Advance(2100ms);
  Tap("pear");
  EXPECT_THAT(deleted, IsEmpty());
  TapAndWait("pear");
  EXPECT_THAT(deleted, ElementsAre("pear"));

  TapAndWait("DeleteAll");
  TapAndWait("AlertNegative");
  EXPECT_TRUE(IsActive("apple"));
  TapAndWait("DeleteAll");
  TapAndWait("AlertPositive");
  // Declining the alert deleted nothing. Accepting it deletes what is left from the last to the
  // first, each with its own event.
  EXPECT_THAT(deleted, ElementsAre("pear", "car", "apple"));
  EXPECT_FALSE(IsActive("apple"));
}

}  // namespace
}  // namespace Korrelo::Lumeta
