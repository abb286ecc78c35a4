/*
 * Walks through the screens that offer other apps: the badge in the main menu, the shelf it opens,
 * the panel for parents and the store overlay. Data comes from the local server through ShelfData,
 * and a tap on a card has to go through the parental gate before anything leaves the app. The
 * fixture turns the events of these classes into lines of text in one list, so tests can check
 * their order and values across screens, while Exits() collects the addresses and launches that
 * got out. Scene changes and the badge are animated, so tests wait for them with the Await helpers
 * before they touch anything.
 */
#include <fmt/core.h>

#include "engine/device/screen.h"
#include "engine/localization/localization.h"
#include "engine/text/font.h"
#include "engine/ui/text.h"
#include "parents/gate/parental_gate_math.h"
#include "parents/shelf/shelf_scene.h"
#include "parents/shelf_badge/shelf_canvas_controller.h"
#include "parents/shelf_cards/shelf_item.h"
#include "parents/shelf_cards/shelf_locals.h"
#include "parents/store_overlay/app_store_handler.h"
#include "tests/parents/shelf/shelf_test.h"
#include "tests/support/text_fit.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ShelfScreens : public ShelfTest {
 protected:
  ShelfScreens() {
    // Makes one listener that suits events with different parameters: the values are appended to
    // the word with spaces between them, as in "card test.a 1 false banner". An event without
    // values gives the bare word.
    const auto hear = [this](std::string what) {
      return [this, what](const auto&... values) {
        std::string line = what;
        ((line += fmt::format(" {}", values)), ...);
        _heard.push_back(line);
      };
    };
    ShelfCanvasController::OnShelfButtonShow.Subscribe(_listener, hear("show"));
    ShelfCanvasController::OnShelfButtonClick.Subscribe(_listener, hear("open"));
    AShelfItem::OnGetNowButtonClicked.Subscribe(_listener, hear("card"));
    ShelfScene::OnShelfParentalGateOpened.Subscribe(_listener, hear("gate"));
    ShelfScene::OnShelfParentalGatePassed.Subscribe(_listener, hear("passed"));
    ShelfData::OnShelfClosed.Subscribe(_listener, hear("closed"));
  }

  // Empties the list as it returns it, so each expectation covers only what was heard since the
  // last call.
  std::vector<std::string> TakeHeard() { return std::exchange(_heard, {}); }
  void AwaitBadge() {
    AdvanceUntil([] { return !ShelfCanvasController::instance->isHidden; });
    Advance(600ms);
  }
  void AwaitScene(const std::string& name) {
    AdvanceUntilScene(name);
    Advance(1200ms);
  }
  void Show(const std::string& scene) {
    Scenes::Load(scene);
    AwaitScene(scene);
  }
  void OpenFilledShelf() {
    LaunchOnline({.scene = "MainMenu"});
    AwaitBadge();
    Tap("ShelfBadgeButton");
    AwaitScene("ShelfScene");
  }

  static std::vector<std::string> CardIds() {
    std::vector<std::string> ids;
    for (const Ref<AShelfItem>& card : FindAll<AShelfItem>()) ids.push_back(card->bundleId);
    return ids;
  }
  // A card with this id has to be on the screen, because the button is dereferenced at the end
  // even if the search found none.
  static SceneObject& ButtonOf(const std::string& id) {
    Ref<SceneObject> button;
    for (const Ref<AShelfItem>& card : FindAll<AShelfItem>()) {
      if (card->bundleId == id) button = card->getNowButton;
    }
    return *button;
  }
  // Every way out of the app that has been taken.
  std::vector<std::string> Exits() {
    // Other kinds of entry, such as alerts, are left out, because they do not lead out of the app.
    std::vector<std::string> exits;
    for (const OutboxEntry& entry : Outbox()) {
      if (entry.kind == "url") exits.push_back(std::get<std::string>(entry.values.at("url")));
      if (entry.kind == "launch")
        exits.push_back("launch " + std::get<std::string>(entry.values.at("package")));
    }
    return exits;
  }

 private:
  Tracked _listener;
  std::vector<std::string> _heard;
};

TEST_F(ShelfScreens, TheBadgeLeadsToTheShelfAndBackAndThenShowsTheNextApp) {
  Publish({App("test.a", 30), App("test.b", 20), App("test.c", 10), App("test.d", 5),
           App("test.e", 1)});
  OpenFilledShelf();
  EXPECT_THAT(SoundsPlayed(), Contains("badge"));
  EXPECT_THAT(CardIds(), ElementsAre("test.a", "test.b", "test.c", "test.d", "test.e"));
  EXPECT_FALSE(IsActive("EmptyNote"));
  EXPECT_THAT(TakeHeard(), ElementsAre("show test.a", "open test.a"));

  Tap("CloseButton");
  PressBack();  // While it is closing.
  AwaitScene("MainMenu");
  AwaitBadge();
  // Five apps start at 25, 20, 15, 10 and 5. Closing the shelf takes 4 from test.a, the app on the
  // badge, and gives 1 to each of the others.
  EXPECT_THAT(StoredScores(), ElementsAre(21, 21, 16, 11, 6));
  // At 21 each, test.a and test.b are level and the badge still shows test.a. Only the second
  // close puts test.b ahead, so the badge changes after this visit.
  Tap("ShelfButton");
  AwaitScene("ShelfScene");
  PressBack();
  AwaitScene("MainMenu");
  AwaitBadge();
  EXPECT_THAT(TakeHeard(),
              ElementsAre("closed", "show test.a", "open test.a", "closed", "show test.b"));
}

TEST_F(ShelfScreens, NoAppOpensUntilTheGateIsPassedAndEachVisitAsksAgain) {
  OpenFilledShelf();
  TakeHeard();
  Tap(ButtonOf("test.a"));
  Advance(1500ms);
  Tap("GateClose");
  Advance(1500ms);
  EXPECT_THAT(Exits(), IsEmpty());

  Tap(ButtonOf("test.b"));
  PassTheGate();
  EXPECT_THAT(StoredScores(), ElementsAre(23, 6, 13, 8));
  Advance(1s);
  // The gate was passed for test.b, so this tap opens the app without a "gate" line. The tap right
  // after it falls into the link's rest and is not even announced.
  Tap(ButtonOf("test.c"));
  Tap(ButtonOf("test.c"));  // Too soon.
  EXPECT_THAT(Exits(), ElementsAre("market://details?id=test.b", "market://details?id=test.c"));
  EXPECT_THAT(TakeHeard(),
              ElementsAre("card test.a 1 false banner", "gate", "card test.b 2 false list", "gate",
                          "passed", "card test.c 3 false list"));
  Advance(1100ms);
  Tap(ButtonOf("test.c"));
  EXPECT_EQ(Exits().size(), 3u);

  // Leaving the shelf ends what the gate allowed. Back on the shelf, test.d brings the gate up
  // again, and a single back key then leads to the menu without opening anything.
  Show("MainMenu");
  Show("ShelfScene");
  Tap(ButtonOf("test.d"));
  Advance(1500ms);
  EXPECT_TRUE(ParentalGateMath::IsShown());
  PressBack();
  AwaitScene("MainMenu");
  EXPECT_FALSE(ParentalGateMath::IsShown());
  EXPECT_EQ(Exits().size(), 3u);
}

TEST_F(ShelfScreens, AGateThatIsStillFlyingInIsNotLeftOverTheMenu) {
  OpenFilledShelf();
  Tap(ButtonOf("test.a"));
  // Pressed at once, while the gate is flying in and does not yet react to the back key itself.
  // The shelf still closes and has to take the gate with it.
  PressBack();
  AwaitScene("MainMenu");
  EXPECT_FALSE(ParentalGateMath::IsShown());
}

TEST_F(ShelfScreens, AResizedWindowGetsItsDesignWithinTheSameVisit) {
  OpenFilledShelf();
  const float wideOnlooker = ObjectNamed("Onlookers/rabbit").Scale().x;
  Resize({1200, 800});
  EXPECT_LT(ObjectNamed("Onlookers/rabbit").Scale().x, wideOnlooker);
  Tap(ButtonOf("test.a"));
  PassTheGate();
  TakeHeard();

  // The new shape brings another canvas with new cards. The pass given above has to carry over to
  // them, so test.b opens without a second "gate" line.
  Resize({1200, 540});
  Advance(1s);
  EXPECT_EQ(The<ShelfScene>().Object().Parent()->Name(), ShelfScene::kPhoneLandscapeCanvas);
  Tap(ButtonOf("test.b"));
  EXPECT_EQ(Exits().size(), 2u);

  Resize({1280, 800});
  EXPECT_TRUE(IsActive("WideBanner"));
  EXPECT_THAT(CardIds(), ElementsAre("test.a", "test.b", "test.c", "test.d"));
  PressBack();
  AdvanceUntilScene("MainMenu", 2s);
  EXPECT_THAT(TakeHeard(), ElementsAre("card test.b 2 false list", "closed"));
}

TEST_F(ShelfScreens, AnUnrankedListShowsOnlyWhatMayBeOfferedAndLaunchesAnInstalledFirstApp) {
  // The cases that keep an app off the shelf: the app itself, one for another country, an
  // installed one that is not first, and one whose icon is deleted below. The installed test.a may
  // stay because it comes first, and its button says "Open".
  Publish({App("com.korrelo.lumeta", 9), App("test.abroad", 8, {{"countries", {"DE"}}}),
           App("test.a", 7), App("test.b", 6), App("test.c", 5), App("test.d", 4, {{"url", ""}})});
  Install("test.a");
  Install("test.b");
  LaunchOnline();
  AwaitShelf();
  Disk().Delete(ShelfCache::GetShelfFilePath("test.c-icon.png"));
  Show("ShelfScene");
  EXPECT_THAT(CardIds(), ElementsAre("test.a", "test.d"));
  EXPECT_EQ(Seen("WideBanner/Text").text, "Open");
  EXPECT_EQ(Seen("Card/Text").text, "Get now");

  Tap(ButtonOf("test.a"));
  PassTheGate();
  Advance(1s);
  // The tap on test.d is announced like any other, yet no address follows it, so the launch of
  // test.a remains the only way out.
  Tap(ButtonOf("test.d"));
  EXPECT_THAT(TakeHeard(), Contains("card test.d 2 false list"));
  EXPECT_THAT(Exits(), ElementsAre("launch test.a"));
}

TEST_F(ShelfScreens, WithoutAServerItSaysSoAndStillCloses) {
  Launch({.scene = "MainMenu"});
  Advance(3s);
  Tap("ShelfButton");
  AwaitScene("ShelfScene");
  EXPECT_THAT(CardIds(), IsEmpty());
  EXPECT_TRUE(IsActive("EmptyText"));
  Tap("CloseButton");
  AwaitScene("MainMenu");
  // With no list there is no app to name, so opening reports "none", and the badge has never been
  // shown.
  EXPECT_THAT(TakeHeard(), ElementsAre("open none", "closed"));
}

TEST_F(ShelfScreens, TheTitleAndTheEmptyNoteFitInEveryLayoutAndLanguage) {
  LaunchInto([](Scene&) {});
  for (const IVec2& screen : {IVec2(1024, 768), {1200, 540}, {768, 1024}, {540, 1200}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    // Orientation and size are set before the scene is shown, so that the shelf is built for this
    // screen from the start.
    Screen::SetOrientation(screen.x > screen.y ? ScreenOrientation::LandscapeLeft
                                               : ScreenOrientation::Portrait);
    Resize(screen);
    Show("ShelfScene");
    ExpectTextsFitInEveryLanguage(The<ShelfScene>().Object());
  }
}

TEST_F(ShelfScreens, ARunThatBeganOnTheShelfClosesToTheMenu) {
  // There is no earlier scene to return to in such a run, so closing has to name the menu by
  // itself.
  Launch({.scene = "ShelfScene"});
  Advance(1s);
  PressBack();
  AdvanceUntilScene("MainMenu", 3s);
}

TEST_F(ShelfScreens, TheBadgeStaysHiddenWithoutItsIconOrAnythingToOffer) {
  Publish({App("test.a", 2, {{"icon", "other.png"}}), App("test.b", 1)});
  LaunchOnline({.scene = "MainMenu"});
  AwaitShelf();
  Advance(2s);
  // Up to here test.a leads the list without an icon that the badge could show. With both apps
  // installed there is nothing to offer either.
  Install("test.a");
  Install("test.b");
  Show("MainMenu");
  Advance(2s);
  EXPECT_THAT(TakeHeard(), IsEmpty());
  EXPECT_EQ(Seen("BadgeFrame").alpha, 0);
}

TEST_F(ShelfScreens, ANewLanguageFetchesItsOwnListAndTheBadgeCanSlideAway) {
  LaunchOnline({.scene = "MainMenu"});
  AwaitBadge();
  // Both answers have to be in place before the language changes, because the change sets off the
  // fetch. The metadata is what points to the German list.
  Answer("/list/de.json", Content(Json::array({App("test.german", 1)})));
  Answer("/shelf/v3/android/metadata.de.json",
         Metadata("german", {{"data", Server().Url("/list/de.json")}}));
  Localization::SetLanguageCode("de");
  ShelfCanvasController::instance->HideShelf();
  Advance(600ms);
  EXPECT_EQ(Seen("BadgeFrame").alpha, 0);

  // The badge already sounded when it first came in. Forgetting that makes sure that the "badge"
  // expected below belongs to its second appearance.
  ForgetSounds();
  ShelfCanvasController::instance->ShowShelfSilently();
  AwaitBadge();
  EXPECT_THAT(TakeHeard(), ElementsAre("show test.a", "show test.german"));
  EXPECT_THAT(SoundsPlayed(), Contains("badge"));
  EXPECT_EQ(Seen("BadgeFrame").alpha, 1);
}

TEST_F(ShelfScreens, EachScreenGetsItsLayoutAndTheSamplesFitIt) {
  LumetaServer samples;
  LaunchInto([](Scene&) {}, {.server = samples.Url()});
  AwaitShelf();
  ShelfData::ShelfRotationLogic();

  // Each row is a screen and the design expected on it. The banner tells the long phone screens
  // from the squarer ones, whichever way they are held, while only the wide phone has a canvas of
  // its own.
  const struct {
    IVec2 screen;
    const char* canvas;
    const char* banner;
    Vec2 cell;
    float closeButtonWidth;
  } kCases[] = {{{1024, 768}, "Canvas_landscape_portrail", "WideBanner", {507, 210}, 112},
                {{1200, 540}, "Canvas_landscape_iphone", "TallBanner", {740, 300}, 136},
                {{768, 1024}, "Canvas_landscape_portrail", "WideBanner", {507, 210}, 112},
                {{540, 1200}, "Canvas_landscape_portrail", "TallBanner", {920, 338}, 224}};
  for (const auto& [screen, canvas, banner, cell, closeButtonWidth] : kCases) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    Screen::SetOrientation(screen.x > screen.y ? ScreenOrientation::LandscapeLeft
                                               : ScreenOrientation::Portrait);
    Resize(screen);
    Show("ShelfScene");
    ShelfScene& shelf = The<ShelfScene>();
    EXPECT_EQ(shelf.Object().Parent()->Name(), canvas);
    EXPECT_TRUE(IsActive(banner));
    EXPECT_EQ(CardIds().size(), 6u);
    EXPECT_THAT(ObjectNamed("Card").Require<UiRect>().Size(), IsNear(cell));
    EXPECT_EQ(shelf.closeBtn->Width(), closeButtonWidth);
    ExpectTextsFit(shelf.Object());

    // Three swipes from the middle of the list to the bottom row of pixels are meant to reach its
    // end, and the wait lets it come to rest. The last app's button must then be within the
    // visible part.
    for (int swipe = 0; swipe < 3; ++swipe) Drag("List", Pixel{Seen("List").position.x, 1});
    Advance(2s);
    const Rect lastButton = ButtonOf("example.korrelo.band").Require<UiRect>().ScreenBox();
    EXPECT_TRUE(ObjectNamed("List").Require<UiRect>().ScreenBox().Contains(lastButton.min));
  }
}

TEST_F(ShelfScreens, CaptionsFollowTheLanguageAndFitTheirButtons) {
  LaunchOnline();
  AwaitShelf();
  const std::array<std::string, 4> kCaptions[] = {{"pt-BR", "Abrir", "Obter", "Destaque"},
                                                  {"ar", "فتح", "احصل الان", "متميز"},
                                                  {"he", "לפתוח", "לקבל", "מומלץ"},
                                                  {"th", "เปิด", "รับ", "แนะนำ"}};
  for (const auto& [code, open, getNow, featured] : kCaptions) {
    Localization::SetLanguageCode(code);
    EXPECT_EQ(ShelfLocals::GetDefaultLanguageOpen(), open);
    EXPECT_EQ(ShelfLocals::GetDefaultLanguageGetNow(), getNow);
    EXPECT_EQ(ShelfLocals::GetDefaultLanguageFeatured(), featured);
  }

  // The loop above ended with Thai, so the scene is built in that language and its texts must have
  // the Thai font.
  Show("ShelfScene");
  auto& banner = The<ShelfItem>();
  const Text& caption = banner.getNowButton->FindChild("Text")->Require<Text>();
  EXPECT_EQ(banner.title->Style().font, Fonts::kThai);
  EXPECT_EQ(caption.Style().font, Fonts::kThai);

  banner.featuredText->EditStyle().font = "";
  for (const Language& language : Languages::All()) {
    Localization::SetLanguageCode(language.code);
    for (const bool isInstalled : {false, true}) {
      // Installed apps stay in the profile from one round to the next, so the list is cleared
      // before the state is chosen that decides between the two captions.
      Profile().installed.clear();
      if (isInstalled) Install("test.a");
      banner.SetItemInfo({}, *ShelfData::apps.front());
      EXPECT_FALSE(caption.Overflows()) << caption.GetText();
    }
    EXPECT_FALSE(banner.featuredText->Overflows()) << banner.featuredText->GetText();
  }
}

TEST_F(ShelfScreens, ThePanelForParentsRanksAndOpensAnAppOnlyThroughTheGate) {
  Install("test.a");
  LaunchOnline();
  AwaitShelf();
  Show("ShelfForParents");
  EXPECT_THAT(CardIds(), ElementsAre("test.b", "test.c", "test.d"));
  Tap(ButtonOf("test.d"));
  Advance(1500ms);
  EXPECT_THAT(Exits(), IsEmpty());
  PassTheGate();
  EXPECT_THAT(Exits(), ElementsAre("market://details?id=test.d"));

  Advance(1s);
  // The scene is checked right after the tap: unlike the shelf, this panel closes without an
  // animation to wait for.
  Tap("CloseButton");
  EXPECT_EQ(SceneName(), "MainMenu");
  EXPECT_THAT(TakeHeard(), ElementsAre("card test.d 3 false list", "closed"));
}

TEST_F(ShelfScreens, ClosingAnEmptyPanelChangesNoPriority) {
  Server().Fail(kMetadata);
  LaunchOnline();
  Show("ShelfForParents");
  EXPECT_TRUE(IsActive("EmptyText"));
  // The list arrives while the panel is open, but the panel has shown no app. Closing must
  // therefore leave the starting priorities; counted as a normal close, it would have made them
  // 17, 16, 11 and 6.
  Server().Mend();
  AwaitShelf();
  Tap("CloseButton");
  EXPECT_EQ(SceneName(), "MainMenu");
  EXPECT_THAT(StoredScores(), ElementsAre(20, 15, 10, 5));
}

TEST_F(ShelfScreens, TheStoreOverlayTurnsTheScreenBackAndRestoresTheRectangles) {
  Scene& scene = Open();
  UiRect& rect = AddRect(AddCanvas(scene, "Canvas"), "Rect", Place::Centered({10, 20}, {30, 40}));
  AppStoreHandler handler;
  int closings = 0;
  handler.OnCloseAppStore.Subscribe(handler, [&closings] { ++closings; });

  handler.Run(handler.SetPortraitModeAsync());
  Advance(500ms);
  EXPECT_FALSE(Screen::IsLandscape());
  // Stands for the disorder that turning the screen can bring to a layout. The closing message
  // must bring back the placement from before the turn, not this one.
  rect.SetPlacement(Place::Stretch());
  The<ReceiverAnswerFromAppStore>().AppStoreClosed("");
  Advance(500ms);
  EXPECT_TRUE(Screen::IsLandscape());
  EXPECT_EQ(rect.GetPlacement(), Place::Centered({10, 20}, {30, 40}));

  // After this the handler must no longer listen: the second message is not counted, and the
  // number of closings stays at 1.
  handler.Dispose();
  The<ReceiverAnswerFromAppStore>().AppStoreClosed("");
  EXPECT_EQ(closings, 1);
}

}  // namespace
}  // namespace Korrelo::Lumeta
