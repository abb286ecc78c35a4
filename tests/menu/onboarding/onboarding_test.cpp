/*
 * Walks through the pages of a first start until the main menu opens, on tablets and phones and in
 * both reading directions. The fixture's helpers build on each other: start on a device, wait
 * until the first page counts as shown, go to the comments, then leave for the menu. What one run
 * saves decides where the next one begins, and a phone is also turned upright and back on the way.
 * The last test needs no scene and wires a two-state button by hand.
 */
#include <filesystem>
#include <fstream>

#include "app/transition/scene_transition.h"
#include "engine/device/screen.h"
#include "menu/onboarding/onboarding_saves.h"
#include "menu/onboarding/page_view.h"
#include "menu/onboarding/two_state_button.h"
#include "parents/gate/parental_gate_math.h"
#include "tests/support/app_test.h"
#include "tests/support/text_fit.h"
#include "tests/support/ui_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Only the screen and the dpi are given to the app. The flag isTablet is the expected outcome, and
// the name serves the test's title.
struct Device {
  const char* name;
  IVec2 screen;
  float dpi;
  bool isTablet;
};

constexpr Device kTablet{"Tablet", {2048, 1536}, 264, true};
constexpr Device kPhone{"Phone", {1920, 1080}, 420, false};

class OnboardingTest : public AppTest {
 protected:
  void Start(const Device& device) {
    Launch({.scene = "Onboarding", .screen = device.screen, .dpi = device.dpi});
  }
  void WaitForTheFirstPage() { AdvanceUntil(OnboardingSaves::IsShown, 5s); }
  // Has to start from the welcome page, whose button it taps. The 400 ms let the slide end,
  // because taps during a page change are dropped.
  void GoToTheLastPage() {
    Tap("GetStarted");
    Advance(400ms);
  }
  void Finish() {
    GoToTheLastPage();
    Tap("LetsPlay");
    AdvanceUntilScene("MainMenu", 1s);
  }

  bool IsSeen(std::string_view name) const { return Seen(name).alpha > 0; }
  // Takes the page to be as wide as the screen. On a width of 2048, a centre at 1024 gives 0, the
  // page in place, and a centre at 3072 gives 2048, wholly off to the right.
  float CommentsLeftEdge() const {
    return Seen("CommentsPage").position.x - Screen::Width() / 2.0f;
  }

  // Counts files that contain the name, not occurrences of it. The folder must exist, since
  // directory_iterator throws otherwise.
  int QueuedEvents(std::string_view name) const {
    int count = 0;
    for (const auto& file :
         std::filesystem::directory_iterator(DataFolder() + "/files/mmp_events")) {
      std::ifstream stream(file.path());
      const std::string event(std::istreambuf_iterator<char>(stream), {});
      if (event.find(name) != event.npos) ++count;
    }
    return count;
  }
};

TEST_F(OnboardingTest, TheFirstStartPagesThroughToTheMenuAndReportsItOnce) {
  Launch();
  AdvanceUntilScene("Onboarding");
  // Reaching the scene is not enough: the first page counts as shown only once it appears.
  EXPECT_FALSE(OnboardingSaves::IsShown());
  WaitForTheFirstPage();
  EXPECT_EQ(Seen("WelcomeHeader").text, "Welcome to Lumeta!");
  EXPECT_FALSE(IsSeen("CommentsHeader"));
  Advance(1s);
  EXPECT_THAT(SoundsPlaying(), Contains("menu-melody"));

  GoToTheLastPage();
  EXPECT_THAT(SoundsPlayed(), Contains("click"));
  EXPECT_FALSE(IsSeen("WelcomeHeader"));
  // The first tap starts the way out. The second must not report the pass again, and the third
  // must not bring the welcome page back.
  for (const char* button : {"LetsPlay", "LetsPlay", "PreviousPage"}) Tap(button);
  Advance(300ms);
  EXPECT_FALSE(IsSeen("WelcomeHeader"));
  EXPECT_GT(Seen("FadeScreen").alpha, 0.5f);

  AdvanceUntilScene("MainMenu", 1s);
  Advance(1s);
  EXPECT_EQ(QueuedEvents("onboarding-pass"), 1);
  EXPECT_THAT(SoundsPlaying(), Contains("menu-melody"));
}

TEST_F(OnboardingTest, OnceItsFirstPageHasBeenSeenTheNextStartSkipsIt) {
  // The earlier run ends without a tap, so having seen the first page is enough and finishing is
  // not needed.
  EarlierRun([this] {
    Launch();
    AdvanceUntil(OnboardingSaves::IsShown);
  });
  Launch();
  // Waits for whichever scene follows, so a wrong one shows up by name in the next check.
  AdvanceUntil([this] { return SceneName() != "StartUp"; });
  EXPECT_EQ(SceneName(), "MainMenu");
}

TEST_F(OnboardingTest, TheCommentsSlideOverTheWelcomeAndOffAgainOneChangeAtATime) {
  Start(kTablet);
  WaitForTheFirstPage();
  Tap("GetStarted");
  // Right after the tap the page is still more than half a screen from its place.
  EXPECT_GT(CommentsLeftEdge(), Screen::Width() / 2);
  Tap("GetStarted");
  Advance(200ms);
  // 200 ms into the slide this button must do nothing, so a second later the scene is unchanged
  // and the page lies at 0.
  Tap("LetsPlay");
  Advance(1s);
  EXPECT_EQ(SceneName(), "Onboarding");
  EXPECT_NEAR(CommentsLeftEdge(), 0, 1);

  Tap("PreviousPage");
  // Three steps into the way back both pages are visible, with the comments already moving right.
  Step(3);
  EXPECT_TRUE(IsSeen("WelcomeHeader"));
  EXPECT_TRUE(IsSeen("CommentsHeader"));
  EXPECT_GT(CommentsLeftEdge(), 0);
  Advance(400ms);
  EXPECT_FALSE(IsSeen("CommentsHeader"));
  // Going through to the menu shows that the buttons answer again after the dropped taps.
  Finish();
}

TEST_F(OnboardingTest, APhoneIsTurnedUprightWhileCoveredAndBackBeforeTheMenu) {
  // Chosen so that the end can tell a return to the very same orientation from a turn to just any
  // landscape.
  Screen::SetOrientation(ScreenOrientation::LandscapeRight);
  Start(kPhone);
  // This reference is read again after the menu has loaded, so the gate and its scaler must
  // outlive the onboarding scene.
  const auto& gateScaler = *ParentalGateMath::instance->canvasScaler;
  Advance(900ms);
  EXPECT_TRUE(Screen::IsLandscape());
  // The turn falls between 900 and 1100 ms after the start, and the cover must be fully opaque by
  // then to hide it.
  Advance(200ms);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(Seen("FadeScreen").alpha, 1);

  WaitForTheFirstPage();
  // The reference size of 940 applies to the width while upright and to the height again in
  // landscape.
  EXPECT_EQ(gateScaler.referenceSize, Vec2(940, 0));
  Finish();
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeRight);
  EXPECT_FALSE(Screen::IsAutorotationAllowed(ScreenOrientation::Portrait));
  EXPECT_EQ(gateScaler.referenceSize, Vec2(0, 940));
  // A handler left behind would run at the end of later fades, long after the pages are gone.
  EXPECT_FALSE(SceneTransition::_instance().FadeEnded.HasSubscribers());
}

TEST_F(OnboardingTest, AFadeOfTheSceneTransitionTurnsThePhoneBackToo) {
  Start(kPhone);
  WaitForTheFirstPage();
  SceneTransition& transition = SceneTransition::_instance();
  // Starts the fade without the pages' own button, so the turn back has to hang on the transition
  // itself.
  transition.Run(transition.FadeIn(1));
  Advance(2s);
  EXPECT_TRUE(Screen::IsLandscape());
}

TEST_F(OnboardingTest, LineSeparatorsInTheHeaderBecomeSpacesInEveryLanguage) {
  Start(kTablet);
  LocalizedText& header = *The<WelcomePageView>().HeaderLocalization;
  // Appends a line separator and a star. The star shows that the text after the separator is kept,
  // and the space before it is what the separator became.
  header.localized.Subscribe(header, [](std::string& text) { text += "\u2028*"; });
  header.Localize();
  WaitForTheFirstPage();
  EXPECT_EQ(Seen("WelcomeHeader").text, "Welcome to Lumeta! *");
  // No call to Localize follows here: the change of language must bring the replacement by itself.
  Localization::SetLanguage("German");
  EXPECT_EQ(Seen("WelcomeHeader").text, "Willkommen bei Lumeta! *");
}

class OnboardingOn : public OnboardingTest, public testing::WithParamInterface<Device> {
 protected:
  // Two corners inside the safe area mean that the whole box is inside. This looks at the text's
  // box; whether the words fit into it is left to the last call.
  static void ExpectWhole(const SceneObject& page) {
    for (const Text* text : page.GetAllInChildren<Text>()) {
      const Rect box = text->GetRect().ScreenBox();
      EXPECT_TRUE(Screen::SafeArea().Contains(box.min) && Screen::SafeArea().Contains(box.max))
          << text->GetText();
    }
    ExpectTextsFitInEveryLanguage(page);
  }
};

TEST_P(OnboardingOn, ItsLayoutIsWholeOnTheScreenInEveryLanguage) {
  Start(GetParam());
  Advance(700ms);
  // Only a phone waits for the screen to turn.
  EXPECT_EQ(OnboardingSaves::IsShown(), GetParam().isTablet);
  WaitForTheFirstPage();
  // The two checks together demand that exactly one of the layouts is active.
  EXPECT_EQ(IsActive("OnboardingTablet"), GetParam().isTablet);
  EXPECT_NE(IsActive("OnboardingPhone"), GetParam().isTablet);

  // Has to come before the page change, which takes the welcome page away.
  ExpectWhole(ObjectNamed("WelcomePage"));
  GoToTheLastPage();
  ExpectWhole(ObjectNamed("CommentsPage"));
}

// The diagonal alone does not decide: 1024x768 at 300 dpi is about 4.3 inches and expects the
// tablet layout, while kPhone at about 5.2 inches expects the phone's.
INSTANTIATE_TEST_SUITE_P(Devices, OnboardingOn,
                         testing::Values(kTablet, kPhone,
                                         Device{"WideTablet", {1280, 800}, 150, true},
                                         Device{"SmallSquarishPhone", {1024, 768}, 300, true},
                                         Device{"LongPhone", {2400, 1080}, 420, false}),
                         [](const auto& info) { return info.param.name; });

struct Reading {
  const char* name;
  Device device;
  const char* locale;
  bool isRightToLeft;
};

class OnboardingReading : public OnboardingTest, public testing::WithParamInterface<Reading> {
 protected:
  float ScreenX(std::string_view name) const { return Seen(name).position.x; }
  // Which way a picture drawn pointing right points now.
  float Pointing(std::string_view name) const { return ObjectNamed(name).Scale().x; }
};

// The first comment stands where reading starts, the arrows point the way it goes, and back lies
// where it starts and points there.
TEST_P(OnboardingReading, ThePagesFollowTheDirectionOfTheLanguage) {
  const auto& [name, device, locale, isRightToLeft] = GetParam();
  Launch({.scene = "Onboarding", .screen = device.screen, .dpi = device.dpi, .locale = locale});
  WaitForTheFirstPage();
  // Multiplying a distance by this lets one comparison serve both directions. In Hebrew an arrow
  // at 300 on a button at 500 gives (300 - 500) * -1 = 200, which is onward.
  const float onward = isRightToLeft ? -1 : 1;
  EXPECT_EQ(Pointing("GetStarted/Arrow"), onward);
  EXPECT_GT((ScreenX("GetStarted/Arrow") - ScreenX("GetStarted")) * onward, 0);

  GoToTheLastPage();
  const float middle = Screen::Width() / 2.0f;
  // The bear says the first comment, and the cat the second.
  EXPECT_GT((middle - ScreenX("CommentsPage/bear")) * onward, 0);
  EXPECT_GT((ScreenX("CommentsPage/cat") - ScreenX("CommentsPage/bear")) * onward, 0);
  EXPECT_EQ(Pointing("LetsPlay/Arrow"), onward);
  EXPECT_GT((ScreenX("LetsPlay/Arrow") - ScreenX("LetsPlay")) * onward, 0);
  EXPECT_EQ(Pointing("PreviousPage"), onward);
  EXPECT_GT((middle - ScreenX("PreviousPage")) * onward, 0);
  const Rect back = *Seen("PreviousPage").box;
  EXPECT_GT(back.min.y, Screen::Height() * 0.8f);
  // Measures from the edge where reading starts, the right one for right-to-left languages, and
  // allows a tenth of the width.
  EXPECT_LT((isRightToLeft ? Screen::Width() - back.max.x : back.min.x), Screen::Width() * 0.1f);

  Tap("PreviousPage");
  Advance(400ms);
  EXPECT_TRUE(IsSeen("WelcomeHeader"));
}

INSTANTIATE_TEST_SUITE_P(Languages, OnboardingReading,
                         testing::Values(Reading{"HebrewTablet", kTablet, "he", true},
                                         Reading{"ArabicPhone", kPhone, "ar", true},
                                         Reading{"EnglishTablet", kTablet, "en", false},
                                         Reading{"EnglishPhone", kPhone, "en", false}),
                         [](const auto& info) { return info.param.name; });

using TwoStateButtonTest = UiTest;

TEST_F(TwoStateButtonTest, OnlyAClickInTheEnabledStateLeadsOn) {
  std::vector<std::string> heard;
  Ref<ButtonNext> next;
  BuildWhole([&] {
    SceneObject& object = AddRect(*canvas, "Next", Place::Sized(200, 100)).Object();
    auto& button = object.Add<TwoStateButton>();
    // Both buttons fill the same area, so a tap on "Next" lands on whichever one the state offers.
    button._button_enabled = AddButton(object, "On", kWhite, Place::Stretch(), 0);
    button._button_disabled = AddButton(object, "Off", kWhite, Place::Stretch(), 0);
    button.OnClicked_Disabled.Subscribe(button, [&] { heard.push_back("disabled"); });
    button.OnClicked_Any.Subscribe(button, [&] { heard.push_back("any"); });
    next = object.Add<ButtonNext>();
    next->_button = button;
    next->OnClick.Subscribe(button, [&] { heard.push_back("next"); });
  });

  for (const bool isEnabled : {false, true}) {
    next->SetIsEnabled(isEnabled);
    Step();
    Tap("Next");
  }
  // The first pair comes from the disabled state and the second from the enabled one. In each, the
  // specific event is heard before "any", and "next" is missing while disabled.
  EXPECT_THAT(heard, ElementsAre("disabled", "any", "next", "any"));
}

}  // namespace
}  // namespace Korrelo::Lumeta
