/*
 * Tries out buttons, switches, layout blocks and tweens by tapping them or calling them directly,
 * then checking them after a given time. Many checks fall in the middle of an animation, where a
 * second tap, a failing callback or a turn of the screen could leave a part in the wrong state.
 * Animated parts are therefore looked at twice, once under way and once at rest.
 */
#include <set>
#include <stdexcept>

#include "app/ui_kit/adaptive_layout_group.h"
#include "app/ui_kit/adjuster.h"
#include "app/ui_kit/inline_image.h"
#include "app/ui_kit/kr_tweener.h"
#include "app/ui_kit/sound_player.h"
#include "app/ui_kit/state_button.h"
#include "app/ui_kit/toggle_transition.h"
#include "tests/support/ui_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::ElementsAre;
using UiKit = UiTest;

constexpr Color kGreen{0, 1, 0, 1};

TEST_F(UiKit, AStateButtonLooksAsItsStateEvenWhenThatChangedWhileItWasHidden) {
  // Two ways to be pressed while hidden: the field set beforehand, or ChangeState called on the
  // inactive object. Either must show the tick once the object is switched on.
  for (const bool startsPressed : {false, true}) {
    Image& image = AddImage(*canvas, "button", "ui/cross");
    image.Object().SetActive(false);
    auto& button = image.Object().Add<StateButton>();
    button._stateImage = "ui/tick";
    button._isPressed = startsPressed;
    if (!startsPressed) button.ChangeState();
    image.Object().SetActive(true);
    EXPECT_EQ(image.GetSprite().Name(), "tick");

    button.ResetState();
    // Repeated to show that a reset is not a flip: the second one leaves the cross in place.
    button.ResetState();
    EXPECT_EQ(image.GetSprite().Name(), "cross");
  }
}

TEST_F(UiKit, ACheckboxFlipsItsButtonAndColoursItsBackground) {
  Image& background = AddPanel(*canvas, "background", kWhite);
  auto& checkbox = background.Object().Add<Checkbox>();
  // The arrow has no second sprite; its pressed look is the same picture with y scaled by -1.
  checkbox.StateButton = AddImage(background, "arrow", "ui/play").Object().Add<FlipStateButton>();
  checkbox._background = background;
  checkbox._pressedColor = kGreen;
  checkbox.ChangeState();
  EXPECT_EQ(background.GetColor(), kGreen);
  EXPECT_EQ(ObjectNamed("arrow").Scale(), Vec2(1, -1));
}

TEST_F(UiKit, ASwitcherFlippedInMidSlideEndsAtThePlaceOfItsState) {
  Image& track = AddPanel(*canvas, "track", kBlack, Place::Sized(200, 100));
  auto& button = track.Object().Add<StateButton>();
  button._stateColor = kGreen;
  auto& switcher = track.Object().Add<Switcher>();
  switcher._slider = AddRect(track, "knob", Place::Centered({-50, 0}));
  // Button and switcher sit on the same object. The tap reaches the button, which passes it on to
  // the switcher, so colour and knob must end in the same state.
  button.onClick.Subscribe(switcher, [&] { switcher.ChangeState(); });

  // An odd number of flips ends in the on state, as a single one would. The knob started at -50
  // and has to rest at 50, wherever it was when each tap caught it.
  for (int i = 0; i < 3; ++i) {
    Tap("track");
    Advance(50ms);
  }
  Advance(300ms);
  EXPECT_EQ(track.GetColor(), kGreen);
  EXPECT_NEAR(switcher._slider->AnchoredPosition().x, 50, 0.01);
}

TEST_F(UiKit, QuickTapsClickOnceAndAWaitingCallbackShutsOutOthers) {
  auto& player = AddButton(*canvas, "button", "ui/play").Object().Add<SoundPlayer>();
  Step();
  Tap("button");
  // Falls into the wait after the first tap, so only one click is heard.
  Tap("button");
  Advance(500ms);
  EXPECT_THAT(SoundsPlayed(), ElementsAre("click"));

  std::vector<int> calls;
  player.PlayClickSound([&] { calls.push_back(1); });
  // Refused and not queued: after 500 ms only the first callback has been called, and it had to
  // wait more than 300 ms for that.
  player.PlayClickSound([&] { calls.push_back(2); });
  Advance(300ms);
  EXPECT_THAT(calls, ElementsAre());
  Advance(200ms);
  EXPECT_THAT(calls, ElementsAre(1));
}

TEST_F(UiKit, AFailingCallbackDoesNotSilenceThePlayer) {
  ExpectFaults(1);
  auto& player = canvas->Object().Add<SoundPlayer>();
  // The error comes up when the waiting callback is called. The player must be free again after
  // it, or the second click would be swallowed.
  player.PlayClickSound([] { throw std::runtime_error("no opener"); });
  Advance(500ms);
  player.PlayClickSound();
  Advance(500ms);
  EXPECT_THAT(SoundsPlayed(), ElementsAre("click", "click"));
}

TEST_F(UiKit, ABlockRearrangesItselfWhenThePhoneTurns) {
  struct TurningAdjuster : Adjuster {
    // Called when the layout has to be worked out anew; it lets the direction of the block follow
    // the way the phone is held.
    void UpdateLayout() override {
      Object().Require<AdaptiveLayoutGroup>().SetIsVertical(IsVerticalPhone());
    }
  };
  auto& block = AddRect(*canvas, "block").Object().Add<AdaptiveLayoutGroup>();
  block.Object().Add<TurningAdjuster>();
  block.expandChildWidth = true;
  AddRect(block, "picture").Object().Add<InlineImage>(Sprite(Texture::Solid({40, 10}, kGreen)));
  Text& text = AddText(block, "text", "Hello");
  block.Object().Add<TextAdjuster>()._textField = text;
  Step(4);
  // Lying: the text begins where the picture ends, side by side.
  EXPECT_NEAR(BoxOf("text").min.x, BoxOf("picture").max.x, 0.1);
  EXPECT_EQ(text.Style().alignment, TextAlignment::TopLeft);

  Resize({600, 1080});
  Step(3);
  // Upright: the 40 by 10 picture is stretched to the full width of 600 and keeps its shape, so it
  // is 150 high. It fills 930 to 1080 at the top, and the text starts below it.
  EXPECT_THAT(BoxOf("picture"), IsBox({0, 930}, {600, 1080}));
  EXPECT_NEAR(BoxOf("text").max.y, 930, 0.1);
  EXPECT_EQ(text.Style().alignment, TextAlignment::Top);
}

TEST_F(UiKit, ItemsSlideAndScaleInAndOut) {
  SceneObject& drawer = AddRect(*canvas, "drawer", Place::LeftBar(300)).Object();
  KRTweener::HideWithSlide(drawer);
  Advance(350ms);
  EXPECT_FALSE(drawer.IsActive());
  KRTweener::ShowWithSlide(drawer);
  // Before any time passes the drawer already stands wholly outside the left edge, so it does not
  // flash in its final place.
  EXPECT_NEAR(BoxOf("drawer").max.x, 0, 0.1);
  Advance(350ms);
  EXPECT_NEAR(BoxOf("drawer").max.x, 300, 0.1);

  KRTweener::HideWithScale(drawer);
  Advance(350ms);
  EXPECT_FALSE(drawer.IsActive());
  // The scale is put back once the drawer is inactive. Otherwise switching it on without the tween
  // would bring back an item of no size.
  EXPECT_EQ(drawer.Scale(), Vec2(1));
  KRTweener::ShowWithScale(drawer);
  Advance(100ms);
  EXPECT_TRUE(drawer.IsActive());
  EXPECT_NEAR(drawer.Scale().x, 0.5, 0.1);
}

TEST_F(UiKit, ShuffledItemsEndOnOneAnothersPlaces) {
  KRTweener::Items items;
  for (const float x : {0, 100, 200, 300, 400}) items.emplace_back(scene->AddObject("cup", {x, 0}));
  KRTweener::ShuffleAnimation(*canvas, items, 4, 0.25f, Ease::Linear);
  Advance(100ms);
  // The cups start on multiples of 100, so a remainder means that this one is on its way.
  EXPECT_NE(std::fmod(items[0]->Position().x, 100), 0);

  Advance(1200ms);
  std::set<float> places;
  // A set keeps equal places once, so two cups on one spot would leave fewer than five. Which cup
  // ends where is left open.
  for (const auto& item : items) places.insert(item->Position().x);
  EXPECT_THAT(places, ElementsAre(0, 100, 200, 300, 400));
}

TEST_F(UiKit, AnAnimatedToggleTakesNoTapUntilItHasArrived) {
  Image& track = AddPanel(*canvas, "track", kWhite, Place::Sized(200, 100));
  auto& toggle = track.Object().Add<Toggle>();
  auto& transition = track.Object().Add<Drubel::UI::iOS::ToggleTransition>();
  transition.ToggleComponent = toggle;
  transition.BackgroundColor = track;
  transition.BackgroundScale = AddRect(track, "plate");
  transition.CircleMovement = AddRect(track, "circle", Place::Centered());
  transition.ColorBackgroundOn = kGreen;
  // The transition does not watch the toggle by itself; this is what starts it after a tap.
  toggle.onValueChanged.Subscribe(transition, [&](bool) { transition.Toggle(); });
  Step();

  Tap("track");
  Advance(150ms);
  EXPECT_NEAR(transition.CircleMovement->AnchoredPosition().x, 55, 8);
  EXPECT_EQ(ObjectNamed("plate").Scale().x, 0);
  // Comes while the circle is still moving. Had it been taken, the toggle would be off again at
  // the check below.
  Tap("track");
  Advance(200ms);
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_EQ(track.GetColor(), kGreen);

  // The animation is over, so this tap counts and leads back to the off places: circle at (31,
  // -5), plate at full scale.
  Tap("track");
  Advance(400ms);
  EXPECT_EQ(transition.CircleMovement->AnchoredPosition(), Vec2(31, -5));
  EXPECT_EQ(ObjectNamed("plate").Scale().x, 1);
}

}  // namespace
}  // namespace Korrelo::Lumeta
