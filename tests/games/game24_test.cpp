/*
 * Plays the toy workshop Game_24: a bubble wishes for a part, the right tap fits it to the toy's
 * skeleton, and the maker hammers it on. Four parts finish a toy, and after three toys the final
 * panel opens. Most tests move from wish to wish with AwaitWish, whose sprite name is also the
 * object name of the part to tap. The current toy changes on the way, so tests that follow one toy
 * keep a reference to it from the start.
 */
#include <algorithm>
#include <set>

#include "games/game24/tap_toy.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class ToyWorkshop : public AppTest {
 protected:
  void SetUp() override { Launch({.scene = "Game_24"}); }

  BaseSkeletonGame& Stage() const { return *The<Game24Controller>().SkeletonGame(); }
  Skeleton& Maker() const { return *The<CharacterAnimation>()._characterSkeleton; }

  // Waits until taps count, and gives what the bubble shows.
  std::string AwaitWish() {
    AdvanceUntil([this] { return Stage().Clickable(); }, 12s);
    return Seen("Wish").sprite;
  }

  // Gives the first part with another name, or an empty string if there is none.
  static std::string PartOtherThan(const std::string& name) {
    for (const auto& part : FindAll<TapToy>()) {
      if (part->Object().Name() != name) return part->Object().Name();
    }
    return {};
  }

  // A part may fill several slots of the skeleton, and a single slot showing something else makes
  // this false. A part without any slots would count as fitted.
  static bool IsFitted(const std::string& name) {
    const auto& part = ObjectNamed(name).Require<TapToy>();
    return std::ranges::all_of(part._animationSlotsList, [&](const AnimationSlots& slot) {
      return part._skeletonAnimation->AttachmentOf(slot.SlotName()) == slot.AttachmentName();
    });
  }
};

TEST_F(ToyWorkshop, TheWishedPartGoesIntoTheToyAndKorreloHammersItOn) {
  const std::string wish = AwaitWish();
  const Skeleton& toy = *Stage()._iterationSkeleton;
  Tap(wish);
  // The part is on its way at 0.4 s and must be in the toy by 0.7 s, with its own object switched
  // off.
  Advance(0.4s);
  EXPECT_FALSE(IsFitted(wish));

  Advance(0.3s);
  EXPECT_TRUE(IsFitted(wish));
  EXPECT_FALSE(IsActive(wish));
  EXPECT_FALSE(IsFitted(PartOtherThan(wish)));
  EXPECT_EQ(Maker().CurrentName(), "right");
  EXPECT_THAT(SoundsPlayed(), Not(Contains("hammer")));

  // Waits for exactly the length of the maker's "right" animation, as the hammering and its sound
  // may start only after it.
  Advance(Duration(Maker().Duration("right")));
  EXPECT_EQ(Maker().CurrentName(), "action");
  // The toy plays an animation for the new part: its own name, a dash and the animation's name
  // make up the part's name.
  EXPECT_EQ(toy.Object().Name() + "-" + toy.CurrentName(), wish);
  EXPECT_THAT(SoundsPlayed(), Contains("hammer"));
  Tap("Korrelo");
  EXPECT_EQ(Maker().CurrentName(), "action");
  EXPECT_NE(AwaitWish(), wish);
}

TEST_F(ToyWorkshop, AWrongPartWobblesAtMostOnceASecondAndTheHandShowsTheRightOne) {
  // Tapped before the first wish is out. Even the part that will be asked for must leave no trace
  // in the log.
  Tap(Stage().GetCurrentSpriteName());
  EXPECT_FALSE(Logged("tappedObjectName")) << "nothing has been asked for yet";

  const std::string wish = AwaitWish();
  const std::string wrong = PartOtherThan(wish);
  Tap(wrong);
  Advance(0.15s);
  EXPECT_NEAR(ObjectNamed(wrong).Rotation(), -5, 1);
  EXPECT_EQ(Maker().CurrentName(), "wrong");
  // Only 0.15 s after the first tap, so it must be ignored, and the log stays at one entry.
  Tap(wrong);
  EXPECT_EQ(TimesLogged("tappedObjectName"), 1);

  AdvanceUntil([this] { return Seen("HintHand").alpha > 0; }, 10s);
  EXPECT_THAT(PositionOf("HintHand"), IsNear(PositionOf(wish)));
  EXPECT_NEAR(ObjectNamed(wrong).Rotation(), 0, 0.01);
  EXPECT_FALSE(IsFitted(wrong));
}

TEST_F(ToyWorkshop, AWrongTapJustBeforeTheRightOneLeavesTapsClosedWhileKorreloBuilds) {
  const std::string wish = AwaitWish();
  Tap(PartOtherThan(wish));
  // Follows the wrong tap directly. The moment at which that one would let taps through again
  // falls into the building, and must not open them there.
  Tap(wish);
  // Clickable is asked before each step, so the very first frame after the tap counts as well.
  for (int frame = 0; frame < 190; ++frame) {
    ASSERT_FALSE(Stage().Clickable()) << frame;
    Step();
  }
}

TEST_F(ToyWorkshop, AUsedPartLeavesItsHollowInTheToolboxUntilTheNextToyBringsItsOwn) {
  const Skeleton& toy = *Stage()._iterationSkeleton;
  const std::string first = AwaitWish();
  Tap(first);
  Advance(1s);
  EXPECT_FALSE(IsActive(first));
  EXPECT_EQ(Seen(first + "-hollow").alpha, 1);

  // Starts at 1 because one part is already in: three more complete the four.
  for (int parts = 1; parts < 4; ++parts) Tap(AwaitWish());
  AdvanceUntil([&] { return !toy.Object().IsActive(); }, 12s);
  const std::string next = AwaitWish();
  // The first toy's hollow has gone, while the next part and its hollow are both there: the part
  // covers the hollow until it is used.
  EXPECT_EQ(Seen(first + "-hollow").alpha, 0);
  EXPECT_EQ(Seen(next + "-hollow").alpha, 1);
  EXPECT_EQ(Seen(next).alpha, 1);
}

TEST_F(ToyWorkshop, ThePartsAndTheirToolboxLieClearOfTheBottomEdgeWhereHandsRest) {
  // Half a unit above the bottom of the view, which is 10.8 units high on every screen.
  constexpr float kLowest = -5.4f + 0.5f;
  for (const auto& part : FindAll<TapToy>()) {
    EXPECT_GE(part->Object().Require<SpriteRenderer>().Bounds().min.y, kLowest)
        << part->Object().Name();
  }
  EXPECT_GE(ObjectNamed("tray").Require<SpriteRenderer>().Bounds().min.y, kLowest);
}

TEST_F(ToyWorkshop, EachToyShowsItsTrickAndLeavesBeforeThePopUpOpens) {
  const Vec2 seat = PositionOf("Bear");
  std::set<std::string> tricks;
  for (int toys = 0; toys < 3; ++toys) {
    // The bear may move during a toy's trick but must be back on its seat for the next one.
    EXPECT_THAT(PositionOf("Bear"), IsNear(seat));
    const Skeleton& toy = *Stage()._iterationSkeleton;
    for (int parts = 0; parts < 4; ++parts) Tap(AwaitWish());
    AdvanceUntil([this] { return Maker().CurrentName() == "fun"; }, 4s);
    // At this moment the toy is playing its trick, so its animation names it. The sounds bear the
    // same names, which is why one set serves for both checks below.
    tricks.insert(toy.CurrentName());
    AdvanceUntil([&] { return !toy.Object().IsActive(); }, 5s);
    EXPECT_FALSE(IsActive("FinalPanel"));
  }
  EXPECT_EQ(tricks, (std::set<std::string>{"dance", "drive", "sail"}));
  EXPECT_THAT(SoundsPlayed(), IsSupersetOf(tricks));
  EXPECT_THAT(FindAll<TapToy>(), IsEmpty());

  // The panel was still closed as the last toy left, and has three frames to open.
  Step(3);
  EXPECT_TRUE(IsActive("FinalPanel"));
  // The bear has hopped up onto the empty stand and claps there.
  EXPECT_THAT(PositionOf("Bear"), IsNear(PositionOf("boat")));
  EXPECT_EQ(ObjectNamed("Bear").Require<Skeleton>().CurrentName(), "final");
  Advance(2s);
  EXPECT_EQ(Maker().CurrentName(), "fun");
}

}  // namespace
}  // namespace Korrelo::Lumeta
