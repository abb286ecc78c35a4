/*
 * Plays with the touchable widgets as a child would: taps, presses and slides at exact moments, in
 * a launched app with a camera, touch input and a sound player. Sounds serve as the count of
 * accepted taps, since a refused one is silent. Scale, place, colour and the name of the current
 * animation show the rest. Most of the tests are about a second touch that comes before the first
 * has been played out.
 */
#include "app/input/touch_setup.h"
#include "app/sound/sfx_controller.h"
#include "app/widgets/baloon.h"
#include "app/widgets/collider_button_controller.h"
#include "app/widgets/pulse_animation_manager.h"
#include "app/widgets/swelling.h"
#include "app/widgets/tap_props.h"
#include "app/widgets/vfx_manager.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/build.h"
#include "tests/support/app_test.h"
#include "tests/support/pointer_probe.h"

namespace Korrelo::Lumeta {
namespace {

using testing::ElementsAre;

// Away from the widgets, which stand at the origin unless a test places them elsewhere.
const Vec2 kBackdrop(-6, 4);

class Widgets : public AppTest {
 protected:
  // The launch has already happened in the member initialiser, so sounds made by it are dropped
  // before a test counts its own.
  Widgets() { ForgetSounds(); }

  // On a touchable object of its own, set up before it is created.
  template <class Widget>
  Widget& Add(const std::function<void(Widget&)>& setUp = [](Widget&) {}, Vec2 position = {}) {
    SceneObject& object = AddTouchable(scene, "widget", position);
    BuildWhole([&] { setUp(object.Add<Widget>()); });
    return object.Require<Widget>();
  }

  // The delay sets the pace of the idle cycle. Tests that want to be left alone by it pass 60, and
  // the one about being interrupted passes 3.
  TapAnimation& AddDuck(float animationsDelay, bool isFish = false) {
    return Add<TapAnimation>([&](TapAnimation& duck) {
      duck.Object().Add<Skeleton>("cast/friends");
      duck.Object().Require<BoxCollider>().size = {};
      duck._sound = "quack";
      duck._animationsDelay = animationsDelay;
      duck._isFish = isFish;
    });
  }

  Scene& scene = LaunchInto([](Scene& scene) {
    AddTouchCamera(scene);
    AddRecentTouchEventSystem(scene);
    scene.AddObject("Sound").Add<SFXController>();
  });
};

TEST_F(Widgets, BalloonsRiseAndPopWithTwoSoundsInTurn) {
  scene.AddObject("Effects").Add<VFXManager>().effectsCollection = {
      {"burst", {"Confetti", [](SceneObject& object) { object.SetRotation(30); }}}};
  // The capital in the last name is deliberate: effects are looked up by exact name, so it is
  // logged as missing, yet the balloon still pops with its sound.
  for (const std::string effect : {"burst", "burst", "Burst"}) {
    const Ref<Baloon> balloon = Add<Baloon>([&](Baloon& each) {
      // Equal limits leave no room for chance: after 1 s the balloon is 2 units away. The length
      // is measured because it also drifts sideways.
      each.minFlySpeed = each.maxFlySpeed = 2;
      each.directionDisplacement = 0.5f;
      each.vfxName = effect;
    });
    Advance(1s);
    EXPECT_NEAR(Length(balloon->Object().Position()), 2, 0.05);
    Tap(balloon);
    EXPECT_FALSE(balloon);
  }
  EXPECT_THAT(SoundsPlayed(), ElementsAre("pop", "pop2", "pop"));
  // A path of 2 units leaning 0.5 sideways for every 1 up rises 2 / √1.25, about 1.79. The
  // confetti thus appeared where the balloon burst and not at its start.
  EXPECT_GT(PositionOf("Confetti").y, 1.7);
  EXPECT_EQ(ObjectNamed("Confetti").Rotation(), 30);
  EXPECT_EQ(TimesLogged("Effect with name Burst wasn't found!"), 1);
}

TEST_F(Widgets, APlayButtonSwellsForAPressButNotForAFingerThatSlidesOn) {
  SceneObject& object =
      AddPanel(AddCanvas(scene, "Canvas"), "Play", kWhite, Place::Sized(200, 200)).Object();
  int clicks = 0;
  object.Add<PlayButton>().onClick.Subscribe(object, [&] { ++clicks; });
  // The finger goes down beside the button and only then slides onto it, so neither the swelling
  // nor a click may follow.
  Press(kBackdrop);
  MoveTo(object);
  Advance(0.2s);
  EXPECT_EQ(object.Scale().x, 1);
  Release();
  Advance(0.2s);

  Press(object);
  Advance(0.2s);
  EXPECT_FLOAT_EQ(object.Scale().x, 1.2f);
  Release();
  Advance(0.2s);
  EXPECT_FLOAT_EQ(object.Scale().x, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ARestoreScalerFollowsTheFingerOffAndOnAgain) {
  SceneObject& object = Add<RestoreScaler>().Object();
  Press(object);
  // The finger stays down throughout: on the widget, off it and on again. The scale has to follow
  // each time, not just at the press.
  for (const auto& [point, scale] : {std::pair(Vec2(), 1.1f), {kBackdrop, 1}, {Vec2(), 1.1f}}) {
    MoveTo(point);
    Advance(0.2s);
    EXPECT_FLOAT_EQ(object.Scale().x, scale);
  }
  Release();
  Advance(0.2s);
  EXPECT_FLOAT_EQ(object.Scale().x, 1);
}

TEST_F(Widgets, ATapAnimationIgnoresTapsUntilItHasPlayed) {
  TapAnimation& duck = AddDuck(60);
  Tap(duck);
  Tap(duck);
  EXPECT_EQ(The<Skeleton>().CurrentName(), "tap");
  EXPECT_THAT(SoundsPlayed(), ElementsAre("quack"));
  // Exactly the length of the animation, after which the next tap is accepted.
  Advance(Duration(The<Skeleton>().Duration("tap")));
  Tap(duck);
  EXPECT_THAT(SoundsPlayed(), ElementsAre("quack", "quack"));
}

TEST_F(Widgets, ATapAnimationThatTheIdleCycleCutShortCanBeTappedAgain) {
  TapAnimation& duck = AddDuck(3);
  // Stops just short of two delays of 3 s. The tap then has only a moment to play before the cycle
  // moves on to "idle", so its own end never comes. The widget must not go on waiting for that
  // end.
  Advance(5.8s);
  EXPECT_EQ(The<Skeleton>().CurrentName(), "final");
  Tap(duck);
  Advance(0.3s);
  EXPECT_EQ(The<Skeleton>().CurrentName(), "idle");
  Tap(duck);
  EXPECT_EQ(The<Skeleton>().CurrentName(), "tap");
}

TEST_F(Widgets, AFishNeedNotFinishItsAnimation) {
  TapAnimation& fish = AddDuck(60, /*isFish=*/true);
  // Makes the animation a hundred times longer, so its end cannot be what frees the fish. A tap is
  // still refused after 1.3 s and taken after 1.5 s.
  The<Skeleton>().SetTimeScale(0.01f);
  Tap(fish);
  Advance(1.3s);
  Tap(fish);
  EXPECT_EQ(SoundsPlayed().size(), 1u);
  Advance(0.2s);
  Tap(fish);
  EXPECT_EQ(SoundsPlayed().size(), 2u);
}

TEST_F(Widgets, AFlowerTappedInTheAirStillLandsWhereItStood) {
  auto& flower = Add<TapFlower>([](TapFlower& each) { each.sfxOnClickName = "boing"; }, {1, 1});
  Tap(flower);
  Advance(0.15s);
  EXPECT_GT(flower.Object().Position().y, 1.3);
  // The flower is above its place now. If this tap were taken, the height it has reached could
  // become the new ground; it is also the one that makes no sound.
  Tap(flower);
  Advance(1s);
  EXPECT_THAT(flower.Object().Position(), IsNear(Vec2(1, 1)));
  Tap(flower);
  EXPECT_THAT(SoundsPlayed(), ElementsAre("boing", "boing"));
}

TEST_F(Widgets, ALampTogglesAndIsSilentWithABlankSound) {
  auto& lamp = Add<LampClick>([](LampClick& each) {
    each._oldSprite = "ui/cross";
    each._newSprite = "ui/tick";
    // A name of nothing but a space has to count as no sound, not as one that cannot be found.
    each._sfxOnClickName = " ";
    each.Object().Add<SpriteRenderer>(each._oldSprite);
  });
  for (const char* sprite : {"tick", "cross"}) {
    Tap(lamp);
    EXPECT_EQ(Seen("widget").sprite, sprite);
  }
  EXPECT_THAT(SoundsPlayed(), testing::IsEmpty());
}

TEST_F(Widgets, AColliderButtonIsDeafWhileSwitchedOff) {
  std::string heard;
  auto& button = Add<ColliderButtonController>();
  // Neither handler is set yet, and a tap must do no harm then.
  Tap(button);
  button.PointerDown = [&] { heard += "down "; };
  button.PointerUp = [&] { heard += "up "; };
  for (const bool enabled : {false, true}) {
    button.Enable(enabled);
    Tap(button);
  }
  EXPECT_EQ(heard, "down up ");
}

TEST_F(Widgets, APulseGoesThereAndBackUntilItIsFinished) {
  const Color red{1, 0, 0, 1};
  auto& pulse = Add<PulseAnimationManager>([&](PulseAnimationManager& each) {
    each.Object().Add<SpriteRenderer>();
    each.SetPeriod(4);
    each.SetColors(kBlack, kWhite);
    each._endColor = red;
    each._startOnAwake = true;
  });
  const auto& sprite = The<SpriteRenderer>();
  // A period of 4 s is the way there and back, so each half takes 2 s: white, black, white again.
  for (const Color color : {kWhite, kBlack, kWhite}) {
    Advance(2s);
    EXPECT_THAT(sprite.GetColor(), IsNear(color));
  }
  // Leaves the swing between black and white and settles on the end colour.
  pulse.FinishWithPulseColor();
  Advance(5s);
  EXPECT_THAT(sprite.GetColor(), IsNear(red));
}

}  // namespace
}  // namespace Korrelo::Lumeta
