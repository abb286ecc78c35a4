/*
 * Checks canvases by what a player would meet: the colour at a pixel and the button that takes a
 * tap there. The fixture adds plates, which are coloured buttons that log their name when clicked,
 * and WhoTakes turns a tap into the name of the plate that got it. A second fixture builds on this
 * with a scroll view full of plates and reads how far its content has moved. Expected pixels
 * follow from a screen of 1920 by 1080 with y running down.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "tests/support/ui_test.h"

namespace Korrelo {
namespace {

using testing::ElementsAre;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Pixel kMiddle{960, 540};

class UiCanvas : public UiTest {
 protected:
  Button& AddPlate(UiParent parent, std::string name, Color color = kRed,
                   const Placement& place = Place::Sized(200, 200)) {
    Button& button = AddButton(parent, name, color, place, 0);
    button.onClick.Subscribe(button, [this, name] { clicks.push_back(name); });
    return button;
  }

  // Empties the click log first, so a test that still needs earlier clicks must read them before
  // calling this.
  std::string WhoTakes(Pixel pixel) {
    clicks.clear();
    Tap(pixel);
    return clicks.empty() ? "nobody" : clicks.back();
  }

  std::vector<std::string> clicks;
};

TEST_F(UiCanvas, AButtonShrinksUnderTheFingerAndClicksOnlyWhereItWasPressed) {
  Button& button = AddPlate(*canvas, "button");
  // The plate spans 860 to 1060, so this lies 4 pixels inside its left edge. Shrinking by more
  // than 4 percent bares the white behind it, yet the release there still counts as a click.
  const Pixel rim{864, 540};
  Press(rim);
  EXPECT_THAT(ColorAt(rim), IsNear(kWhite));
  // Full red would read 1, so the pressed plate is darkened as well as shrunk.
  EXPECT_LT(ColorAt(kMiddle).r, 0.95f);
  Release();
  Advance(200ms);
  EXPECT_THAT(ColorAt(rim), IsNear(kRed));
  EXPECT_THAT(clicks, ElementsAre("button"));

  // Neither a release away from the button nor a tap on a disabled one may add to the single
  // click.
  Drag(kMiddle, Pixel{100, 100});
  button.interactable = false;
  Tap(kMiddle);
  EXPECT_EQ(clicks.size(), 1);
}

TEST_F(UiCanvas, TheTopmostGraphicThatTakesInputGetsTheTouch) {
  AddPlate(*canvas, "bottom");
  SceneObject& layer = AddRect(*canvas, "layer").Object();
  auto& inner = layer.Add<Canvas>();
  auto& raycaster = layer.Add<CanvasRaycaster>();
  auto& group = layer.Add<CanvasGroup>();
  Button& middle = AddPlate(layer, "middle");
  Button& top = AddPlate(*canvas, "top");
  EXPECT_EQ(WhoTakes(kMiddle), "top");

  // A graphic that takes no input lets the touch through to the next one below.
  top.GetImage()->raycastTarget = false;
  EXPECT_EQ(WhoTakes(kMiddle), "middle");

  // Each switch alone takes the middle plate out of reach, and is set back before the next so that
  // they don't add up.
  const std::function<void(bool)> kSwitches[] = {
      [&](bool on) { group.blocksInput = on; },
      [&](bool on) { raycaster.SetEnabled(on); },
      [&](bool on) { inner.SetEnabled(on); },
      [&](bool on) { middle.Object().SetScale(on ? 1.0f : 0.0f); },
  };
  for (const auto& set : kSwitches) {
    set(false);
    EXPECT_EQ(WhoTakes(kMiddle), "bottom");
    set(true);
  }

  top.GetImage()->raycastTarget = true;
  // With its own order of 1, the inner canvas rises above the outer one, although top is the later
  // sibling.
  inner.overrideSorting = true;
  inner.SetOrder(1);
  EXPECT_EQ(WhoTakes(kMiddle), "middle");
}

TEST_F(UiCanvas, MasksAndGroupsHoldForPaintTouchAndDescription) {
  SceneObject& window = AddRect(*canvas, "window", Place::Sized(100, 100)).Object();
  window.Add<RectMask>();
  window.Add<CanvasGroup>(0.5f);
  // Spans 960 to 1160, while the window ends at 1010. So 980 shows blue at half alpha over white,
  // and 1050 is inside the plate but cut off by the mask.
  Image& half = *AddPlate(window, "half", kBlue, Place::Centered({100, 0}, {200, 200})).GetImage();
  Image& outside = AddImage(window, "outside", "ui/play", Place::Centered({400, 0}));
  Step();

  EXPECT_THAT(ColorAt(Pixel{980, 540}), IsNear(Color{0.5f, 0.5f, 1, 1}));
  EXPECT_THAT(ColorAt(Pixel{1050, 540}), IsNear(kWhite));
  EXPECT_EQ(WhoTakes({980, 540}), "half");
  EXPECT_EQ(WhoTakes({1050, 540}), "nobody");
  EXPECT_THAT(half.Describe().box, IsBox({960, 490}, {1010, 590}));
  EXPECT_EQ(half.Describe().alpha, 0.5f);
  EXPECT_EQ(outside.Describe().alpha, 0);
  EXPECT_EQ(outside.Describe().sprite, "play");
}

// Slid out of its mask, it meets the mask on a line, and that line is no place to touch it.
TEST_F(UiCanvas, AButtonThatItsMaskHidesWholeTakesNoTouchWhereTheyMeet) {
  SceneObject& window = AddRect(*canvas, "window", Place::Sized(200, 200)).Object();
  window.Add<RectMask>();
  Button& button = AddPlate(window, "slid", kBlue, Place::Centered({0, -200}, {200, 200}));
  // Stretches the touch area 10 pixels up into the window, which must not make a wholly hidden
  // button touchable.
  button.GetImage()->touchMargin = 10;
  Step();
  // The window's bottom edge and the button's top edge: 540 + 100 = 640.
  const Pixel kWhereTheyMeet{960, 640};
  EXPECT_EQ(button.GetImage()->Describe().alpha, 0);
  EXPECT_EQ(WhoTakes(kWhereTheyMeet), "nobody");

  // Now 10 pixels of the button show, from 630 to 640.
  button.GetRect().SetAnchoredPosition({0, -190});
  Step();
  EXPECT_EQ(WhoTakes(kWhereTheyMeet), "slid");
}

TEST_F(UiCanvas, ACameraCanvasFollowsTheCameraAndSortsAmongTheSprites) {
  Canvas& world = AddCanvas(*scene, "world", {.order = 5, .mode = CanvasMode::Camera});
  AddPlate(world, "plate", kRed, Place::Centered({540, 0}, {100, 100}));
  ObjectNamed("Camera").SetPosition({10, 20});
  // Half the height is 2 units, so 1080 pixels show 4 units, 270 pixels each. The plate's offset
  // of 540 is 2 units, which puts it at 10 + 2 = 12.
  The<Camera>().SetOrthographicSize(2);
  auto& sprite = scene->AddObject("sprite", {12, 20})
                     .Add<SpriteRenderer>(Sprite(Texture::Solid({50, 50}, kBlue)), 4);
  Step();

  const Pixel spot{1500, 540};
  EXPECT_THAT(PositionOf("plate"), IsNear(Vec2(12, 20)));
  EXPECT_THAT(ColorAt(spot), IsNear(kRed));
  EXPECT_EQ(WhoTakes(spot), "plate");
  // The canvas has order 5: the sprite lay beneath it at 4 and covers it at 6.
  sprite.SetOrder(6);
  EXPECT_THAT(ColorAt(spot), IsNear(kBlue));
}

TEST_F(UiCanvas, AnImageLeavesBareWhatItsSettingsSay) {
  const struct {
    std::function<void(Image&)> set;
    Pixel covered;
    // The image spans 760 to 1160 by 440 to 640. A square kept in shape covers 860 to 1060, a
    // quarter fill ends at 860, and a corner radius of 60 cuts off the point 5 pixels in from the
    // top right.
    Pixel bare;
  } kCases[] = {
      {[](Image& image) { image.keepAspect = true; }, {1050, 540}, {1070, 540}},
      {[](Image& image) { image.SetFillAmount(0.25f); }, {850, 540}, {870, 540}},
      {[](Image& image) { image.corners.topRight = 60; }, {765, 445}, {1155, 445}},
  };
  for (const auto& [set, covered, bare] : kCases) {
    Image& image =
        AddImage(*canvas, "image", Sprite(Texture::Solid({8, 8}, kBlue)), Place::Sized(400, 200));
    set(image);
    EXPECT_THAT(ColorAt(covered), IsNear(kBlue));
    EXPECT_THAT(ColorAt(bare), IsNear(kWhite));
    // Hidden so that it can't cover the next case's bare pixel.
    image.Object().SetActive(false);
  }
}

class UiScrollView : public UiCanvas {
 protected:
  // Ten buttons of 200 in a view of 400, which leaves 1600 to scroll.
  UiScrollView()
      : view(
            AddScrollView(*canvas, "view", kAxisY, {.expandWidth = true}, Place::Sized(400, 400))) {
    for (int i = 0; i < 10; ++i) AddPlate(*view.content, std::to_string(i));
    // Lays the content out, so that it has its full length before a test scrolls it.
    Step();
  }

  float Scrolled() const { return view.content->AnchoredPosition().y; }

  ScrollView& view;
};

TEST_F(UiScrollView, ADragThatStartsOnAButtonScrollsAndAWobblyTapClicks) {
  Press(Pixel{960, 700});
  SlideTo(Pixel{960, 400});
  // The finger rests before it lifts, so no speed is left to glide on.
  Advance(500ms);
  Release();
  Advance(1s);
  EXPECT_NEAR(Scrolled(), 300, 15);
  EXPECT_THAT(clicks, ElementsAre());

  Press(kMiddle);
  // A wobble of 5 pixels is still a tap. The view's middle lies 200 below its top, and 300 + 200 =
  // 500 falls in the third button, "2".
  MoveTo(Pixel{963, 544});
  Release();
  EXPECT_THAT(clicks, ElementsAre("2"));
}

TEST_F(UiScrollView, AFlingGlidesUntilAFingerOrTheEndStopsIt) {
  const auto fling = [this] {
    Press(Pixel{960, 700});
    // 300 pixels in 100 ms, fast enough to glide on after the release.
    SlideTo(Pixel{960, 400}, 0, 100ms);
    Release();
  };
  fling();
  Advance(200ms);
  Press(kMiddle);
  const float caught = Scrolled();
  // More than 300 beyond what the drag itself moved.
  EXPECT_GT(caught, 600);
  Advance(200ms);
  EXPECT_EQ(Scrolled(), caught);
  Release();

  fling();
  Advance(3s);
  EXPECT_NEAR(Scrolled(), 1600, 0.01);
  EXPECT_NEAR(view.NormalizedPosition().y, 0, 1e-4);
}

TEST_F(UiScrollView, ItGivesAtTheEndAndSpringsBack) {
  Press(Pixel{960, 400});
  SlideTo(Pixel{960, 700});
  // The drag of 300 moves the content less than 200 past its start.
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
  Release();
  Advance(1500ms);
  EXPECT_NEAR(Scrolled(), 0, 0.01);

  view.SetNormalizedPosition({0, 0});
  // One button of 200 is left in a view of 400, so there is nothing to scroll and the content must
  // come back from 1600.
  for (int i = 1; i < 10; ++i) view.content->Object().Child(i).SetActive(false);
  Advance(1500ms);
  EXPECT_NEAR(Scrolled(), 0, 0.01);
}

TEST_F(UiScrollView, TheWheelStopsAtTheEnds) {
  // Two notches give 180, so one is 90. Five back would be 450, but the start stops them at 0.
  Send(WheelEvent{.position = {960, 540}, .notches = {0, -2}});
  EXPECT_NEAR(Scrolled(), 180, 0.01);
  Send(WheelEvent{.position = {960, 540}, .notches = {0, 5}});
  EXPECT_NEAR(Scrolled(), 0, 0.01);
}

}  // namespace
}  // namespace Korrelo
