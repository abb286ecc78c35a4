/*
 * Checks small scene components and static helpers against the device state they read:
 * orientation, resolution, stored preferences and touches. Several tests loop over a table within
 * one scene, so a later row starts from what an earlier one left.
 */
#include "app/input/touch_setup.h"
#include "app/scene_helpers/loading_layer.h"
#include "app/scene_helpers/screen_placement.h"
#include "app/scene_helpers/small_helpers.h"
#include "engine/device/prefs.h"
#include "engine/device/screen.h"
#include "engine/ui/ui_rect.h"
#include "tests/support/engine_test.h"
#include "tests/support/pointer_probe.h"

namespace Korrelo::Lumeta {
namespace {

using SceneHelpers = EngineTest;

TEST_F(SceneHelpers, TheShelfFollowsTheLandscapeSideAndIgnoresPortrait) {
  Scene& scene = Open();
  SceneObject& item = scene.AddObject("item", {9, 2});
  auto& helper = scene.AddObject("shelf").Add<ChangeSpawnPosition>();
  helper.shelfImage = helper.Object().Add<UiRect>();
  helper.uiObjects = {item};

  using enum ScreenOrientation;
  // Portrait comes first because its x of 9 is where the item was created, which shows that
  // nothing moved it. The landscape rows then give x -1 and -0.25, while y stays 2.
  for (const auto& [side, width, x] :
       {std::tuple(Portrait, 0, 9.0f), {LandscapeRight, 5, -1}, {LandscapeLeft, 4, -0.25f}}) {
    Screen::SetOrientation(side);
    Step();
    EXPECT_EQ(helper.shelfImage->Width(), width);
    EXPECT_EQ(item.LocalPosition(), Vec2(x, 2));
  }
}

TEST_F(SceneHelpers, ACustomLocationMovesOnTabletsOnly) {
  Scene& scene = Open();
  // Long side over short side is 1.78, 2.22 and 1.33, and only the last moves the object. The
  // resize precedes Add because the position is read right after it, without a step.
  for (const auto& [screen, line, place] : {std::tuple(IVec2(1920, 1080), "IsPhone", Vec2()),
                                            {{2400, 1080}, "IsLongPhone", {}},
                                            {{2048, 1536}, "IsTablet", {-4.1f, 3}}}) {
    Resize(screen);
    EXPECT_EQ(scene.AddObject("sun").Add<CustomLocation>().Object().Position(), place);
    EXPECT_EQ(TimesLogged(line), 1);
  }
}

TEST_F(SceneHelpers, TheFirstLoadingLayerServesLaterScenes) {
  LoadingLayer::HideLoadingLayer();
  EXPECT_TRUE(Logged("Not found loader in scene"));

  for (const char* spinner : {"first", "second"}) {
    Open([=](Scene& scene) {
      scene.AddObject("layer").Add<LoadingLayer>().Object().AddChild(spinner);
    });
    Step();
  }
  EXPECT_EQ(FindAll<LoadingLayer>().size(), 1u);
  EXPECT_FALSE(LoadingLayer::IsActive());
  LoadingLayer::ShowLoadingLayer();
  EXPECT_TRUE(LoadingLayer::IsActive());
  EXPECT_TRUE(IsActive("first"));
  EXPECT_EQ(ObjectNamed("first").Scale(), Vec2(-1, 1));
}

TEST_F(SceneHelpers, OnlyTheQueryGamesIsRemembered) {
  auto& links = Open().AddObject("links").Add<DeepLinkManager>();
  // The text between the first question mark and the next has to be exactly "games": "a?games?b"
  // counts, "a?b?games" and "a?games&b=1" do not.
  for (const auto& [url, stored] : {std::pair("lumeta://open?games", 1),
                                    {"a?games?b", 1},
                                    {"a?games&b=1", 0},
                                    {"a?b?games", 0},
                                    {"games", 0}}) {
    // Otherwise the 1 stored for an earlier url would still be read in the later rows.
    Prefs::DeleteAll();
    links.OnDeepLinkActivated(url);
    EXPECT_EQ(Prefs::GetInt("deeplink_open_games"), stored) << url;
  }
}

TEST_F(SceneHelpers, ThePointerTestLooksUnderTheOldestFinger) {
  Open([](Scene& scene) {
    AddTouchCamera(scene);
    AddRecentTouchEventSystem(scene);
    AddTouchable(scene, "button");
  });
  EXPECT_FALSE(RaycastHelper::IsPointerOverUIObject());
  Press(Vec2(5, 0), 0);
  // Finger 1 is on the button but finger 0 is beside it, so the answer stays false until finger 0
  // moves there.
  Press("button", 1);
  EXPECT_FALSE(RaycastHelper::IsPointerOverUIObject());
  MoveTo("button", 0);
  EXPECT_TRUE(RaycastHelper::IsPointerOverUIObject());
}

}  // namespace
}  // namespace Korrelo::Lumeta
