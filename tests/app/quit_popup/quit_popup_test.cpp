/*
 * Presses the back key and follows it through the handler that thins out presses to the popup that
 * asks about leaving. The handler's waiting time runs from the scene's start and from each press
 * it passes on, so the tests advance the clock before they press. The popup needs time to arrive
 * and to leave, and its shown flag changes only at the end of either move.
 */
#include "app/back_key/escape_button_click_handler.h"
#include "app/quit_popup/quit_game_popup.h"
#include "tests/support/text_fit.h"
#include "tests/support/ui_test.h"

namespace Korrelo::Lumeta {
namespace {

class BackKey : public UiTest {
 protected:
  BackKey() {
    AddBackKey(*scene);
    EscapeButtonClickHandler::Subscribe(listener, [this] { ++presses; });
  }

  bool IsPassedOnAfter(Duration wait) {
    Advance(wait);
    // Clearing the count after the wait makes the answer depend on this one press.
    presses = 0;
    PressBack();
    return presses == 1;
  }

  Owner listener;
  int presses = 0;
};

TEST_F(BackKey, PassesOnOnePressInSixTenthsOfASecondWhileTheSceneTakesInput) {
  EXPECT_FALSE(IsPassedOnAfter(300ms));
  // This is 0.7 s after the start. The press refused at 0.3 s did not begin a new wait, or this
  // one would be refused too.
  EXPECT_TRUE(IsPassedOnAfter(400ms));
  EXPECT_FALSE(IsPassedOnAfter(300ms));
  EXPECT_TRUE(IsPassedOnAfter(400ms));

  The<EventSystem>().SetEnabled(false);
  EXPECT_FALSE(IsPassedOnAfter(1s));
  The<EventSystem>().SetEnabled(true);
  // The press refused while input was off did not use up the interval, so the next passes without
  // a wait.
  EXPECT_TRUE(IsPassedOnAfter(0s));
}

TEST_F(BackKey, TheFirstHandlerOutlivesItsSceneAndLaterOnesGo) {
  Open([](Scene& next) {
    AddStandardEventSystem(next);
    AddBackKey(next);
  });
  EXPECT_TRUE(IsPassedOnAfter(1s));
  // The new scene brought a handler of its own, but only one may remain, or a press would count
  // twice.
  EXPECT_EQ(FindAll<EscapeButtonClickHandler>().size(), 1);
}

class QuitPopup : public BackKey {
 protected:
  // The second of waiting takes the back key past its first interval.
  QuitPopup() : popup(AddQuitGamePopup(*scene)) { Advance(1s); }

  void Show() {
    QuitGamePopup::Instance->ShowPopup();
    Advance(600ms);
  }

  QuitGamePopup& popup;
};

TEST_F(QuitPopup, BackHidesItOnlyOnceItHasArrived) {
  popup.ShowPopup();
  Advance(200ms);
  // The popup is still on its way, so this press must not turn it back.
  PressBack();
  EXPECT_FALSE(popup.IsPopupShowed);
  Advance(1s);
  EXPECT_TRUE(popup.IsPopupShowed);
  EXPECT_EQ(Seen("QuitTitle").text, "Leave the game?");
  EXPECT_EQ(popup.blackout->Alpha(), 0.5f);

  PressBack();
  Advance(300ms);
  EXPECT_TRUE(popup.IsPopupShowed);
  Advance(300ms);
  EXPECT_FALSE(popup.IsPopupShowed);
  // Screen heights count from the bottom, so the card has left below the lower edge.
  EXPECT_LT(BoxOf("Card").max.y, 0);
}

TEST_F(QuitPopup, ItsTitleFitsInEveryLanguage) {
  popup.ShowPopup();
  Advance(1s);
  ExpectTextsFitInEveryLanguage(popup.Object());
}

TEST_F(QuitPopup, ItShieldsTheSceneUntilTheCrossIsTapped) {
  int taps = 0;
  AddButton(*canvas, "Play", "ui/play", Place::Against(Anchor::kTopLeft))
      .onClick.Subscribe(listener, [&] { ++taps; });
  Tap("Play");
  Show();
  // The open popup catches this tap, so the count stays at 1.
  Tap("Play");
  EXPECT_EQ(taps, 1);

  Tap("QuitDecline");
  Advance(1s);
  Tap("Play");
  EXPECT_EQ(taps, 2);
  EXPECT_THAT(Outbox("background"), testing::IsEmpty());
}

TEST_F(QuitPopup, TheTickSendsTheAppToTheBackgroundAMomentLater) {
  Show();
  Tap("QuitAccept");
  EXPECT_THAT(Outbox("background"), testing::IsEmpty());
  Advance(150ms);
  EXPECT_EQ(Outbox("background").size(), 1);
  Advance(500ms);
  EXPECT_FALSE(popup.IsPopupShowed);
  // Accepting sends the app to the background and hides the popup; the program keeps running.
  EXPECT_FALSE(HasQuit());
}

}  // namespace
}  // namespace Korrelo::Lumeta
