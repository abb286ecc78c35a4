/*
 * Plays the end of a game in the scene Game_X and checks the reports, the sounds and the scene
 * that follows. The fixture replaces four report hooks with lambdas that append to one list, and
 * scene loads append the scene's name to the same list, so a test can compare calls and loads as
 * one ordered sequence. Tests advance time by hand, which lets a key press fall on a chosen moment
 * of the flight.
 */
#include <algorithm>

#include "app/seams/game_reports.h"
#include "app/seams/parental_gate_state.h"
#include "gameplay/ending/final_popup.h"
#include "gameplay/ending/game_gui_manager.h"
#include "gameplay/props/neutral_raycaster.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;

class EndingTest : public AppTest {
 protected:
  void SetUp() override {
    Launch({.scene = "Game_X"});
    Advance(1s);
    GameReports& bound = TheGameReports();
    bound.IncreamentRateScore = [this](int by) {
      reports.push_back("score " + std::to_string(by));
    };
    bound.SendGameCompletion = [this] { reports.push_back("completed"); };
    bound.SendGameExit = [this] { reports.push_back("exit"); };
    bound.SendAttributionEvent = [this](std::string_view name) { reports.emplace_back(name); };
    // Subscribed after the launch, so the list starts without Game_X and an empty list means that
    // nobody left.
    Scenes::loaded.Subscribe(_listener, [this](Scene& scene) { reports.push_back(scene.Name()); });
  }

  std::vector<std::string> reports;

 private:
  // Declared after the list, so it is destroyed first, while the list that its callback writes to
  // still exists.
  Owner _listener;
};

TEST_F(EndingTest, ThePopupReportsFliesAndLoadsTheMenuEvenWithoutAPropRaycaster) {
  The<NeutralRaycaster>().RemoveFromObject();
  Step();
  auto& popup = The<FinalPopup>();
  popup.characterSpawnPoint->SetPosition({0, -1.6f});
  popup.moveAnimationSpeed = 2;
  popup.StartPopup();
  Advance(3s);
  EXPECT_NEAR(Seen("FinalPanel").alpha, 0.5f, 0.01f);
  Tap("Balloon");
  EXPECT_THAT(SoundsPlayed(), AllOf(Contains("end"), Contains("pop")));
  EXPECT_TRUE(IsActive("confetti"));

  Advance(1s);
  // 6.4 is 8 units above the spawn point's height of -1.6.
  EXPECT_NEAR(PositionOf("Flyer").y, 6.4f, 0.01f);
  Advance(2s);
  EXPECT_THAT(reports, ElementsAre("score 1", "completed", "af_game_completed", "MainMenu"));
}

TEST_F(EndingTest, BackAsTheFlightEndsLoadsTheMenuOnce) {
  The<FinalPopup>().StartPopup();
  AdvanceUntil([this] { return PositionOf("Flyer").y > 6.39f; });
  // The flyer is a hair below 6.4 here, so the key and the end of the flight both ask for the menu
  // at nearly the same time.
  PressBack();
  Advance(3s);
  EXPECT_EQ(std::ranges::count(reports, "MainMenu"), 1);
}

TEST_F(EndingTest, TheButtonAndTwoListenersOfTheKeyLeaveOnce) {
  auto& gui = The<GameGUIManager>();
  gui.Object().Add<EscapeFunction>().gameGUIManager = gui;
  Tap("BackButton");
  PressBack();
  Advance(2s);
  EXPECT_TRUE(Logged("BACK Button"));
  EXPECT_THAT(reports, ElementsAre("exit", "MainMenu"));
  EXPECT_EQ(std::ranges::count(SoundsPlayed(), "return"), 1);
}

TEST_F(EndingTest, BackDoesNotLeaveWhileBlockedOrBehindTheGate) {
  The<GameGUIManager>().BlockBackButton(true);
  PressBack();
  Advance(1s);
  The<GameGUIManager>().BlockBackButton(false);
  TheParentalGateState().IsPopupShown = [] { return true; };
  PressBack();
  Advance(1s);
  // Two refused presses make one sound between them, so one of the two refusals is silent.
  EXPECT_EQ(std::ranges::count(SoundsPlayed(), "return"), 1);
  EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace Korrelo::Lumeta
