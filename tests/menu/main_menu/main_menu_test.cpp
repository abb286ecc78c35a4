/*
 * Drives the main menu with taps, drags, the Back key and passing time, and checks what is then
 * seen, heard and stored. The fixture's openers go to the start screen and on to the games, where
 * the camera's height is the scroll position. Whether that position survives is checked through
 * the preference "savedPosition", by playing a game and by loading the scene again. Two
 * parameterised fixtures repeat the pop-up checks per language and the layout checks per screen
 * size.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/quit_popup/quit_game_popup.h"
#include "engine/device/prefs.h"
#include "engine/device/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "gameplay/props/neutral_objects.h"
#include "launcher/game_table.h"
#include "menu/main_menu/main_menu_controller.h"
#include "parents/gate/parental_gate_math.h"
#include "services/alerts/alert.h"
#include "tests/support/app_test.h"
#include "tests/support/text_fit.h"

namespace Korrelo::Lumeta {
namespace {

using enum MainMenuState;
using testing::Contains;
using testing::Not;

// Height grows towards the top of the landscape: the games open at MaxGamesCameraYOffset, and
// swiping up lowers the camera to MinGamesCameraYOffset.
class MainMenu : public AppTest {
 protected:
  // The state is static, so it can still be read after the menu's scene has given way to a game.
  static MainMenuState State() { return MainMenuController::s_MainMenuState; }
  static MainMenuController& Menu() { return *MainMenuController::Instance; }
  static float Height() { return Camera::Main()->Object().Position().y; }
  // Places the camera at once, with x at 0, so that a test need not scroll there by dragging.
  static void SetHeight(float y) { Camera::Main()->Object().SetPosition({0, y}); }

  void OpenStartScreen(IVec2 screen = {1280, 800}) {
    Launch({.scene = "MainMenu", .screen = screen});
    Advance(1s);
  }

  void OpenGames(IVec2 screen = {1280, 800}) {
    OpenStartScreen(screen);
    Tap("PlayButton");
    // Stops as soon as the state is reached; 2100 ms is the limit for the camera's journey.
    AdvanceUntil([] { return State() == FocusedOnGames; }, 2100ms);
  }

  // Loads only the scene again. Unlike a Launch, this lets the menu take up the stored height, and
  // static state outlives it.
  void Reload() {
    Scenes::Load("MainMenu");
    Step(2);
  }
};

TEST_F(MainMenu, AGameIsOpenedAndLeftAndTheMenuIsWhereItWas) {
  OpenGames();
  EXPECT_THAT(SoundsPlaying(), Contains("menu-melody"));
  EXPECT_FALSE(IsActive("Korrelo"));
  // One unit off the icon, so a return to the icon's own height or to the top would fail the check
  // below.
  const float height = PositionOf("Icon_16").y + 1;
  SetHeight(height);

  Tap("Icon_16");
  EXPECT_THAT(SoundsPlayed(), Contains("icon"));
  EXPECT_EQ(ObjectNamed("Icon_16").Require<Skeleton>().CurrentName(), "tap");
  AdvanceUntilScene("Game_16", 4s);
  Advance(1s);
  PressBack();
  AdvanceUntilScene("MainMenu", 2s);

  EXPECT_FLOAT_EQ(Height(), height);
  EXPECT_TRUE(IsActive("ReturnButton"));
  EXPECT_FALSE(Menu().IsGameOpening());
  EXPECT_EQ(Seen("Icon_16").sprite, "icon");
}

TEST_F(MainMenu, AnIconAtTheEdgeIsBroughtIntoViewAndNothingElseIsHeardMeanwhile) {
  OpenGames();
  const float iconY = PositionOf("Icon_16").y;
  // Puts the icon 4.8 units below the camera's centre, near the lower edge, so the camera has to
  // move before the game opens.
  SetHeight(iconY + 4.8f);

  Tap("Icon_16");
  EXPECT_THAT(SoundsPlayed(), Not(Contains("icon")));
  // Each of these four inputs would lead somewhere else, and all must be ignored until Game_16 has
  // opened.
  Tap("ReturnButton");
  Tap("Icon_15");
  PressBack();
  Menu().OpenForParentsScene();
  EXPECT_FALSE(ParentalGateMath::IsShown());

  AdvanceUntilScene("Game_16", 5s);
  EXPECT_EQ(State(), FocusedOnGames);
  // The height is saved after the move: 2.5 + 1.25 = 3.75 above the icon, so the camera came down
  // by 4.8 - 3.75 = 1.05 units.
  EXPECT_NEAR(Prefs::GetFloat("savedPosition"), iconY + 2.5f + 1.25f, 0.001f);
}

TEST_F(MainMenu, OnlyAFingerThatStaysAndLiftsOpensAGame) {
  OpenGames();
  // Slides the finger sideways and back before lifting it. Start and end are the same point, so
  // what counts is how far the finger strayed on the way, not where it lifts.
  const auto stray = [&](float pixels) {
    const Vec2 at = Seen("Icon_1").position;
    Press(Pixel{at.x, at.y});
    MoveTo(Pixel{at.x + pixels, at.y});
    MoveTo(Pixel{at.x, at.y});
    Release();
    return Menu().IsGameOpening();
  };

  // Losing the focus in the middle of a press cancels it, even though the finger lifts on the same
  // icon.
  Press("Icon_1");
  SetFocus(false);
  SetFocus(true);
  Release();
  EXPECT_FALSE(Menu().IsGameOpening());
  EXPECT_FALSE(stray(101));
  // The limit lies between 99 and 101 pixels. The case that opens a game comes last, because the
  // refusals before it need IsGameOpening to be still false.
  EXPECT_TRUE(stray(99));
}

TEST_F(MainMenu, WhileTheCameraIsOnItsWayIconsAndButtonsAreRefused) {
  OpenStartScreen();
  Tap("PlayButton");
  Tap("ForParentsButton");
  // At 1.7 seconds the camera is still travelling, so the icon and the Back key meet a menu that
  // has not arrived.
  Advance(1700ms);
  Tap("Icon_1");
  PressBack();

  EXPECT_TRUE(Logged("NOT FOCUSED ON ISLAND"));
  EXPECT_FALSE(ParentalGateMath::IsShown());
  EXPECT_EQ(State(), FocusingOnGames);
}

TEST_F(MainMenu, TheLandscapeFollowsTheNewestFingerAndGlidesOnToItsEnd) {
  OpenGames();
  const float before = Seen("Icon_1").position.y;
  Press(Pixel{30, 700}, 0);
  Press(Pixel{60, 700}, 1);
  // Finger 1 came down last, so moving the older finger 0 must not shift anything.
  SlideTo(Pixel{30, 500}, 0);
  EXPECT_FLOAT_EQ(Seen("Icon_1").position.y, before);

  SlideTo(Pixel{60, 400}, 1);
  // Screen y grows downwards. The finger goes from 700 to 400, and the icon follows it up by 300
  // pixels, give or take one.
  EXPECT_NEAR(Seen("Icon_1").position.y, before - 300, 1);
  Release(0);
  Release(1);
  const float released = Height();
  Advance(4s);
  const float rested = Height();
  // The glide after the release covers more than 3 units, and a further second must then leave the
  // height exactly equal.
  EXPECT_LT(rested, released - 3);
  Advance(1s);
  EXPECT_EQ(Height(), rested);

  // Five flicks of 780 - 200 = 580 pixels each push past the end, and the height must stop exactly
  // on the limit.
  for (int flick = 0; flick < 5; ++flick) Drag(Pixel{30, 780}, Pixel{30, 200});
  Advance(2s);
  EXPECT_EQ(Height(), Menu().MinGamesCameraYOffset());
  for (int flick = 0; flick < 5; ++flick) Drag(Pixel{30, 200}, Pixel{30, 780});
  Advance(2s);
  EXPECT_EQ(Height(), Menu().MaxGamesCameraYOffset());
}

TEST_F(MainMenu, ADragOnAnAlertLeavesTheLandscapeStill) {
  OpenGames();
  const float before = Height();
  Alert("Title", "Message").SetPositiveButton("OK").Show();
  Step();
  Drag("AlertPositive", "AlertTitle");
  EXPECT_EQ(Height(), before);

  Tap("AlertPositive");
  Step(2);
  // The same kind of drag scrolls once the alert is gone, which shows that it was the alert that
  // held the landscape still.
  Drag(Pixel{30, 700}, Pixel{30, 500});
  EXPECT_LT(Height(), before);
}

TEST_F(MainMenu, TheBackKeyLeadsToTheStartScreenAndThenToTheQuitPopUp) {
  OpenGames();
  // A height other than 0 makes the reset visible, and the default of -1 below tells a stored 0
  // from a missing key.
  Prefs::SetFloat("savedPosition", 20);
  PressBack();
  Advance(2100ms);
  EXPECT_EQ(State(), FocusedOnStartScreen);
  EXPECT_EQ(Prefs::GetFloat("savedPosition", -1), 0);
  EXPECT_TRUE(IsActive("Korrelo"));
  EXPECT_FALSE(IsActive("ReturnButton"));

  PressBack();
  Advance(1s);
  EXPECT_TRUE(QuitGamePopup::Instance->IsPopupShowed);
  PressBack();
  Advance(1s);
  EXPECT_FALSE(QuitGamePopup::Instance->IsPopupShowed);
}

TEST_F(MainMenu, AReturnThatIsCutShortLeavesTheMenuWorking) {
  OpenGames();
  Tap("ReturnButton");
  Advance(1700ms);
  // Turns round 1.7 seconds into the return. A return still running would finish during the next
  // second and spoil the state.
  Tap("PlayButton");
  Advance(1s);
  EXPECT_EQ(State(), FocusingOnGames);
  // Together with the second before, this makes up the 2100 ms that a full journey may take.
  Advance(1100ms);
  EXPECT_EQ(Height(), Menu().MaxGamesCameraYOffset());

  Tap("ReturnButton");
  Advance(500ms);
  // Reloads in the middle of a return. The static state survives the scene, so the menu has to set
  // it again at its start.
  Reload();
  EXPECT_EQ(State(), FocusedOnStartScreen);
  EXPECT_FALSE(IsActive("ReturnButton"));
}

TEST_F(MainMenu, AStoredHeightIsForgottenAtStartAndKeptWithinTheGames) {
  Prefs::SetFloat("savedPosition", 20);
  OpenGames();
  const float bottom = Menu().MinGamesCameraYOffset();
  const float top = Menu().MaxGamesCameraYOffset();
  EXPECT_EQ(Height(), top);

  // A height within the games is kept, and 0.5 is raised to the bottom. Negative, too large and
  // infinite values give the top, as does NaN, which needs care because it compares false with
  // both limits.
  const std::pair<float, float> cases[] = {{20, 20},   {-3, top},       {0.5f, bottom},
                                           {900, top}, {INFINITY, top}, {NAN, top}};
  for (const auto& [stored, expected] : cases) {
    Prefs::SetFloat("savedPosition", stored);
    Reload();
    EXPECT_EQ(Height(), expected) << stored;
  }
}

TEST_F(MainMenu, ForParentsOpensOnlyThroughTheGate) {
  OpenStartScreen();
  ExpectTextsFitInEveryLanguage(ObjectNamed("ForParentsButton"));
  Tap("ForParentsButton");
  Advance(1s);
  // This Back key belongs to the gate: it must lead neither to the parents' scene nor to the quit
  // pop-up.
  PressBack();
  Advance(2s);
  EXPECT_EQ(SceneName(), "MainMenu");
  EXPECT_FALSE(QuitGamePopup::Instance->IsPopupShowed);

  Tap("ForParentsButton");
  PassTheGate();
  AdvanceUntilScene("ForParents", 1s);
}

TEST_F(MainMenu, KorreloAnswersATapOnceAndIdlesAgain) {
  OpenStartScreen();
  const Skeleton& korrelo = ObjectNamed("Korrelo").Require<Skeleton>();
  ForgetSounds();
  Tap("Korrelo");
  // Comes while the first tap is still being answered, so exactly one giggle may be heard.
  Tap("Korrelo");
  EXPECT_EQ(korrelo.CurrentName(), "tap");
  EXPECT_THAT(SoundsPlayed(), testing::ElementsAre("giggle"));
  Advance(1500ms);
  EXPECT_EQ(korrelo.CurrentName(), "idle");
}

// The middle of a prop's picture, moved onto the screen; nothing when none of it is there.
std::optional<Pixel> OnScreenPart(const SceneObject& prop) {
  // The prop must have a picture, as its box is read without a check.
  const Rect box = *Sight(prop).box;
  const float width = Screen::Size().x;
  if (box.max.x <= 0 || box.min.x >= width) return std::nullopt;
  // Only x is moved, to at least 2 pixels inside the screen. At a width of 2400, a box from 2380
  // to 2480 has its centre at 2430 and is tapped at 2398.
  return Pixel{std::clamp(box.Center().x, 2.0f, width - 2), box.Center().y};
}

TEST_F(MainMenu, TheSunTheHouseTheTreesAndTheBalloonAnswerATapWithASoundAndAMotion) {
  OpenStartScreen({2400, 1080});
  const auto props = FindAll<NeutralObject>();
  ASSERT_EQ(props.size(), 8u);
  // Counts the props really tapped, since a loop that skipped them all would pass unnoticed.
  int tapped = 0;
  for (const Ref<NeutralObject>& prop : props) {
    SceneObject& object = prop->Object();
    const auto spot = OnScreenPart(object);
    if (!spot) continue;
    SCOPED_TRACE(object.Name());
    const Rect atRest = *Sight(object).box;
    const Vec2 place = object.Position();
    const Vec2 size = object.Scale();
    ForgetSounds();
    Tap(*spot);
    Advance(150ms);
    const std::string& clip = prop->clickClip.Name();
    // Sounds are listed without their folder, so "a/b" becomes "b". A name without a slash stays
    // whole, because npos + 1 is 0.
    EXPECT_THAT(SoundsPlayed(), testing::ElementsAre(clip.substr(clip.rfind('/') + 1)));
    // 150 ms after the tap the prop must be in motion; two seconds later it must be back at its
    // place and size.
    EXPECT_NE(*Sight(object).box, atRest);
    Advance(2s);
    EXPECT_THAT(object.Position(), IsNear(place));
    EXPECT_THAT(object.Scale(), IsNear(size));
    ++tapped;
  }
  // Three trees would be cut by the edges of so long a screen, and stand beyond them.
  EXPECT_EQ(tapped, 5);
}

TEST_F(MainMenu, APropDoesNotAnswerThroughAPopUp) {
  OpenStartScreen({2400, 1080});
  // Found before the pop-up opens, so that both taps hit the same spot.
  const Pixel house = *OnScreenPart(ObjectNamed("house"));
  PressBack();
  Advance(1s);
  ForgetSounds();
  Tap(house);
  Step();
  EXPECT_THAT(SoundsPlayed(), Not(Contains("knock")));
  Tap("QuitDecline");
  Advance(1s);
  Tap(house);
  EXPECT_THAT(SoundsPlayed(), Contains("knock"));
}

// Offline, the badge stays below the screen's bottom edge, where it meets its mask.
TEST_F(MainMenu, TheHiddenShelfBadgeTakesNoTouch) {
  OpenStartScreen();
  for (const IVec2& screen : {IVec2(800, 600), IVec2(1280, 800), IVec2(2401, 1081)}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    Resize(screen);
    Advance(1s);
    EXPECT_EQ(Seen("ShelfBadgeButton").alpha, 0);
    const Rect badge = ObjectNamed("ShelfBadge").Require<UiRect>().ScreenBox();
    const auto height = static_cast<float>(screen.y);
    ForgetSounds();
    // Six taps per screen: the badge's left, middle and right, each on the last row of pixels and
    // on the edge itself.
    for (const float x : {badge.min.x + 1, badge.Center().x, badge.max.x - 1}) {
      for (const float y : {height - 1, height}) Tap(Pixel{x, y});
    }
    Advance(2s);
    EXPECT_THAT(SoundsPlayed(), Not(Contains("click")));
    EXPECT_EQ(SceneName(), "MainMenu");
  }
}

struct Reading {
  const char* locale;
  bool isRightToLeft;
};

class MainMenuReading : public MainMenu, public testing::WithParamInterface<Reading> {
 protected:
  // Whether `first` comes before `second` in the order of reading.
  bool Precedes(std::string_view first, std::string_view second) const {
    // For Hebrew, a first at x = 900 and a second at 300 give -600, which is in order. Equal
    // positions are in order in no language.
    const float ahead = Seen(second).position.x - Seen(first).position.x;
    return GetParam().isRightToLeft ? ahead < 0 : ahead > 0;
  }
};

// Yes is the last answer, the close button ends the gate's heading, and the sum reads from the left
// in every language.
TEST_P(MainMenuReading, ThePopUpsReadInTheDirectionOfTheLanguage) {
  Launch({.scene = "MainMenu", .locale = GetParam().locale});
  Advance(1s);
  PressBack();
  Advance(1s);
  EXPECT_TRUE(Precedes("QuitDecline", "QuitAccept"));
  Tap("QuitDecline");
  Advance(1s);

  Tap("ForParentsButton");
  Advance(1s);
  EXPECT_TRUE(Precedes("GateBears", "GateClose"));
  EXPECT_TRUE(Precedes("GateBears", "GateHeading"));
  // Compared by plain x and not with Precedes, because sums and digit keys run from left to right
  // in every language.
  EXPECT_LT(Seen("GateLeftUnits").position.x, Seen("GateEquals").position.x);
  EXPECT_LT(Seen("GateEquals").position.x, Seen("GateAnswerTens").position.x);
  EXPECT_LT(Seen("1").position.x, Seen("5").position.x);
  Tap("GateClose");
  Advance(1s);

  Alert("Title", "Message").SetNegativeButton("No").SetPositiveButton("Yes").Show();
  Step();
  EXPECT_TRUE(Precedes("AlertNegative", "AlertPositive"));
}

// The locale becomes part of the test's name, where googletest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Languages, MainMenuReading,
                         testing::Values(Reading{"he", true}, Reading{"ar", true},
                                         Reading{"en", false}),
                         [](const auto& info) { return std::string(info.param.locale); });

class MainMenuShapes : public MainMenu, public testing::WithParamInterface<IVec2> {};

TEST_P(MainMenuShapes, EveryGameHasAnIconThatCanBeSeenWholeOnAnUnbrokenBackdrop) {
  OpenGames(GetParam());
  for (const GameScene& game : GameScenes()) {
    const std::string name = game.name;
    if (name == "Game_X") continue;  // The template.
    SCOPED_TRACE(game.name);
    // Drops the five characters of "Game_", so "Game_16" leads to "Icon_16".
    const std::string icon = "Icon_" + name.substr(5);
    // Clamped to heights that scrolling can reach, so an icon near either end is judged from the
    // end position.
    SetHeight(MainMenuController::ClampYValue(PositionOf(icon).y, Menu().MinGamesCameraYOffset(),
                                              Menu().MaxGamesCameraYOffset()));
    Step();
    const Rect view = Camera::Main()->ViewBounds();
    const Rect badge = ObjectNamed(icon).Require<Collider>().Bounds();
    EXPECT_TRUE(view.Contains(badge.min) && view.Contains(badge.max));
    EXPECT_TRUE(ObjectNamed(icon).Require<Skeleton>().HasAnimation("tap"));

    std::optional<Rect> covered;
    int strips = 0;
    for (const auto* strip : ObjectNamed("Landscape").GetAllInChildren<SpriteRenderer>()) {
      if (!strip->GetSprite()) continue;
      // The first strip is joined with itself, so no empty rectangle at the origin widens the
      // result.
      covered = strip->Bounds().Union(covered.value_or(strip->Bounds()));
      ++strips;
    }
    EXPECT_TRUE(covered && covered->Contains(view.min) && covered->Contains(view.max));
    EXPECT_LE(strips, 5);
  }
}

// Scrolled to its end, where the icons of the last bends lie at the top of the screen.
TEST_P(MainMenuShapes, TheHomeButtonLiesOverNoIcon) {
  OpenGames(GetParam());
  SetHeight(Menu().MinGamesCameraYOffset());
  Step();
  const Rect button = Seen("ReturnButton").box.value();
  for (int number = 1; number <= 30; ++number) {
    const Sighting icon = Seen("Icon_" + std::to_string(number));
    // Treats the icon as a circle and measures from its centre to the nearest point of the button.
    // With a button spanning x 20 to 120, a centre at x = 200 on the same level is 80 away, which
    // clears a radius of 60. A centre inside the button gives 0 and fails.
    const float reach = icon.box->Width() / 2;
    const Vec2 nearest(std::clamp(icon.position.x, button.min.x, button.max.x),
                       std::clamp(icon.position.y, button.min.y, button.max.y));
    EXPECT_GT(Distance(nearest, icon.position), reach) << icon.name;
  }
  EXPECT_LT(Camera::Main()->ViewBounds().min.y, 2) << "the sea is seen";
}

// Width to height runs from 1.25 through 1.33 and 1.78 to 2.58.
INSTANTIATE_TEST_SUITE_P(Screens, MainMenuShapes,
                         testing::Values(IVec2(1280, 1024), IVec2(2732, 2048), IVec2(1920, 1080),
                                         IVec2(2580, 1000)));

}  // namespace
}  // namespace Korrelo::Lumeta
