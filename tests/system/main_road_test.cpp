// The whole app, by touch alone.

#include <algorithm>

#include "engine/render/camera.h"
#include "launcher/game_table.h"
#include "tests/support/app_test.h"
#include "tools/players/hint_follower.h"

namespace Korrelo::Lumeta {
namespace {

class MainRoad : public AppTest {
 protected:
  // The camera's height stands for how far the menu is scrolled; it is compared in the scene's
  // units, not in pixels.
  static float MenuHeight() { return Camera::Main()->Object().Position().y; }

  void PassTheOnboarding() {
    AdvanceUntilScene("Onboarding", 6s);
    for (const char* button : {"GetStarted", "LetsPlay"}) {
      Advance(3s);
      Tap(button);
    }
    AdvanceUntilScene("MainMenu", 3s);
  }

  void GoToTheGames() {
    Advance(1500ms);
    Tap("PlayButton");
    Advance(2500ms);
  }

  void ScrollTo(const std::string& icon) {
    // Each swipe covers at most 4 units at 25 pixels a unit. An icon 10 units below the camera
    // gives a way of 4, so the finger goes up from 400 to 300. The wait after the release lets the
    // scroll come to rest before the distance is measured again.
    for (int swipes = 0; std::abs(PositionOf(icon).y - MenuHeight()) > 3; ++swipes) {
      ASSERT_LT(swipes, 40) << icon << " is out of reach";
      const float way = std::clamp(MenuHeight() - PositionOf(icon).y, -4.0f, 4.0f);
      Press(Pixel{40, 400});
      SlideTo(Pixel{40, 400 - way * 25}, 0, 500ms);
      Release();
      Advance(2500ms);
    }
  }

  void PlayFromItsIcon(const std::string& game) {
    // The underscore stays in the suffix, so "Game_3" gives "Icon_3".
    const std::string icon = "Icon" + game.substr(game.find('_'));
    ASSERT_NO_FATAL_FAILURE(ScrollTo(icon));
    // Taken after the scroll and before the tap, as the menu must come back to this very place.
    const float height = MenuHeight();
    Tap(icon);
    AdvanceUntilScene(game, 5s);
    ASSERT_EQ(HintFollower(GetDriver()).PlayToEnd(), std::nullopt) << game;
    AdvanceUntilScene("MainMenu", 15s);
    Advance(2s);
    EXPECT_NEAR(MenuHeight(), height, 0.05f) << game;
  }
};

TEST_F(MainRoad, AFirstStartLeadsThroughTheOnboardingToEveryGameAndBack) {
  Launch();
  PassTheOnboarding();
  GoToTheGames();
  std::vector<GameScene> games = GameScenes();
  games.pop_back();  // The template game has no icon.
  for (const GameScene& game : games) ASSERT_NO_FATAL_FAILURE(PlayFromItsIcon(game.name));
  EXPECT_THAT(Outbox("url"), testing::IsEmpty());
}

TEST_F(MainRoad, TheSecondStartGoesStraightToTheMenu) {
  EarlierRun([this] {
    Launch();
    PassTheOnboarding();
  });
  Launch();
  AdvanceUntilScene("MainMenu", 6s);
  // The log tells even of a scene that was passed through too briefly for the wait above to
  // notice.
  EXPECT_FALSE(Logged("Loaded the scene Onboarding"));
}

}  // namespace
}  // namespace Korrelo::Lumeta
