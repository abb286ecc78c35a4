/*
 * Shows, hides and moves the small interface parts on a canvas and reads back their activity,
 * scale, place and colour after a set time. The parts are wired by hand through their fields. The
 * second half builds a picture gallery with two arrows, and its tests share helpers that fill it,
 * tap it and name the picture in the middle.
 */
#include "app/ui_components/popup.h"
#include "app/ui_components/preloader.h"
#include "app/ui_components/scene_switcher.h"
#include "app/ui_components/screen_transition.h"
#include "app/ui_components/swipeable_gallery.h"
#include "app/ui_components/tween_mover.h"
#include "tests/support/ui_test.h"

namespace Korrelo::Lumeta {
namespace {

using UiComponents = UiTest;

TEST_F(UiComponents, APopupIsHiddenUntilShownAndAShowOutlastsAnUnfinishedHide) {
  auto& popup = AddRect(*canvas, "popup").Object().Add<Popup>();
  popup._window = AddRect(popup, "window").Object();
  // Nobody called Hide: adding the component is enough.
  EXPECT_FALSE(IsActive("popup"));

  popup.Show();
  Advance(400ms);
  popup.Hide();
  Advance(100ms);
  // Comes 100 ms into the hide. If the end of that hide were still pending, it would switch the
  // popup off within the 400 ms that follow.
  popup.Show();
  Advance(400ms);
  EXPECT_TRUE(IsActive("popup"));
  EXPECT_EQ(popup._window->Scale(), Vec2(1));

  popup.Hide();
  Advance(400ms);
  EXPECT_FALSE(IsActive("popup"));
}

TEST_F(UiComponents, APreloaderSpinsClockwiseAndHidesTenSecondsAfterEveryShow) {
  Preloader& preloader = AddPreloader(*canvas);
  preloader.Show();
  Advance(1250ms);
  // A quarter turn clockwise reads as -90. DeltaAngle leaves whole turns out, so only where the
  // circle stands counts.
  EXPECT_NEAR(DeltaAngle(0, preloader._circle->Rotation()), -90, 7);
  preloader.Hide();
  Advance(750ms);
  EXPECT_FALSE(IsActive("Preloader"));

  preloader.Show();
  // The first Show was 2 s before the second, and its ten seconds go on running through Hide. Now
  // 9.9 s have passed since then and the circle is still full; at 10.4 s it is gone, though the
  // second Show is only 8.4 s old.
  Advance(7900ms);
  EXPECT_EQ(Seen("Circle").alpha, 1);
  Advance(500ms);
  EXPECT_FALSE(IsActive("Preloader"));
}

TEST_F(UiComponents, AMoverGoesAlongOneAxisOnly) {
  auto& mover = scene->AddObject("mover").Add<TweenMover>();
  mover.SetAppearPositionY(3);
  mover.Show();
  Advance(600ms);
  EXPECT_THAT(PositionOf("mover"), IsNear(Vec2(0, 3)));

  // Both parts are -5, yet the mover ends at (-5, 3): hiding follows x alone and leaves y where
  // the show had put it.
  mover._hidePosition = {-5, -5};
  mover.Hide();
  Advance(600ms);
  EXPECT_THAT(PositionOf("mover"), IsNear(Vec2(-5, 3)));
}

TEST_F(UiComponents, TheBlindsCloseInTheirColourAndOpenByThemselvesOrOnRequest) {
  int covered = 0;
  // Owned by the kept scene, so the count goes on after Open replaces the current one.
  ScreenTransition::OnFadeOut.Subscribe(Scenes::Kept(), [&] { ++covered; });
  // With false the blinds stay shut until HideBlindsRoutine is called; with true, set further
  // down, they open again by themselves.
  ScreenTransition::SetMode(false);
  ScreenTransition::Instance().ShowBlindsRoutine(1, kBlack);
  auto& cover = ObjectNamed("[=ScreenTransition= Controller]/Image").Require<Image>();
  Advance(2s);
  EXPECT_EQ(cover.GetColor(), kBlack);
  EXPECT_EQ(cover.Describe().order, 30000);
  EXPECT_TRUE(cover.raycastTarget);
  EXPECT_EQ(covered, 1);

  // The cover is read through the same reference afterwards, so it has to outlive the change of
  // scene.
  Open();
  ScreenTransition::Instance().HideBlindsRoutine(1);
  Advance(900ms);
  // Clear at 900 ms but still catching taps; those are let through by 1100 ms.
  EXPECT_EQ(cover.Alpha(), 0);
  EXPECT_TRUE(cover.raycastTarget);
  Advance(200ms);
  EXPECT_FALSE(cover.raycastTarget);

  ScreenTransition::SetMode(true);
  ScreenTransition::Instance().ShowBlindsRoutine(1);
  Advance(900ms);
  // No colour was given, and the black of the earlier call is not remembered. The cover is full
  // here, while the announcement comes only later.
  EXPECT_EQ(cover.GetColor(), kWhite);
  EXPECT_EQ(covered, 1);
  Advance(1200ms);
  EXPECT_EQ(covered, 2);
  EXPECT_EQ(cover.GetColor(), kWhite.WithAlpha(0));
  EXPECT_FALSE(cover.raycastTarget);
}

TEST_F(UiComponents, ASwitcherLeadsToItsScene) {
  Scenes::Register("Next", [](Scene&) {});
  canvas->Object().Add<SceneSwitcher>().GoToScene("Next");
  AdvanceUntilScene("Next", 1s);
}

class Gallery : public UiTest {
 protected:
  // Built inactive, as on a page that has not been opened.
  Gallery() {
    SceneObject& object = AddRect(*canvas, "gallery", Place::Sized(400, 300)).Object();
    // Switched off before the component is added, so all its fields are set by the time it first
    // becomes active.
    object.SetActive(false);
    gallery = object.Add<SwipeableGallery>();
    gallery->_container = AddRect(object, "strip").Object();
    AddPanel(*gallery->_container, "picture", kWhite);
    gallery->_navigation = AddRect(object, "navigation").Object();
    AddArrow("back", Anchor::kLeft, -1);
    AddArrow("forward", Anchor::kRight, 1);
  }

  // A direction of -1 goes back and 1 forward. The arrow's name is also what Tap looks for.
  void AddArrow(const std::string& name, Vec2 side, int direction) {
    AddButton(AddRect(*gallery->_navigation, "side", Place::At(side)), name, "ui/" + name)
        .onClick.Subscribe(*gallery, [this, direction] { gallery->Move(direction); });
  }

  // The pictures are all plain black, so the name is the only thing that tells them apart.
  void Fill(std::initializer_list<const char*> names) {
    std::vector<Texture> textures;
    for (const char* name : names) {
      textures.push_back(Texture::Solid({400, 300}, kBlack));
      textures.back().SetName(name);
    }
    gallery->SetContent(textures);
  }

  // Waits for a running move to end, then takes the picture whose centre is within one unit of x =
  // 960. It gives "nothing" if none has come to rest there.
  std::string Shown() {
    Advance(400ms);
    for (Image* image : gallery->_container->GetAllInChildren<Image>()) {
      if (std::abs(image->Object().Position().x - 960) < 1) return image->GetSprite().Name();
    }
    return "nothing";
  }

  Ref<SwipeableGallery> gallery;
};

TEST_F(Gallery, LoopsBothWaysOneMoveAtATime) {
  Fill({"a", "b", "c"});
  gallery->Object().SetActive(true);
  std::string seen = Shown();
  for (const char* arrow : {"back", "back", "forward", "forward", "forward"}) {
    Tap(arrow);
    // The second tap falls into the move begun by the first and must be lost. From a, two steps
    // back give c and b, three forward c, a and b, hence "acbcab".
    Tap(arrow);
    seen += Shown();
  }
  EXPECT_EQ(seen, "acbcab");
  // Two more than there are pictures; the single picture of the next test makes it 3.
  EXPECT_EQ(gallery->_container->ChildCount(), 5);
}

TEST_F(Gallery, NewContentReplacesTheOldEvenInMidMove) {
  gallery->Object().SetActive(true);
  Fill({"a", "b", "c"});
  Tap("forward");
  // No time has passed since the tap, so the move is still under way. The child count shows that
  // nothing of the old strip is left, and the later tap that the broken-off move does not block
  // new ones.
  Fill({"x"});
  EXPECT_EQ(Shown(), "x");
  EXPECT_EQ(gallery->_container->ChildCount(), 3);

  Fill({"y", "z"});
  Tap("forward");
  EXPECT_EQ(Shown(), "z");

  gallery->GetRect().SetWidth(100);
  gallery->ResetSize();
  EXPECT_EQ(gallery->GetRect().Width(), 400);
}

}  // namespace
}  // namespace Korrelo::Lumeta
