/*
 * Plays a small sorting game, in which toys appear at spawn points and are dragged to the slot of
 * their colour, with various pairs of spawner and pool. Play builds the scene for the pair a test
 * names, and two callbacks adjust the kit and the single items. OnOffer reads what the spawn
 * points hold, Place drags a toy to its slot, and PlaceAllUntilTheEnd repeats this until the final
 * panel shows. Drain bypasses the spawner and asks the pool directly, which shows the order in
 * which it gives its items.
 */
#include "engine/render/camera.h"
#include "gameplay/kit/runner_kit.h"
#include "gameplay/runner/resources_getter.h"
#include "gameplay/runner/start_delays.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::UnorderedElementsAre;
using Names = std::vector<std::string>;

constexpr Vec2 kRedSlot{-3, 2};
constexpr Vec2 kBlueSlot{3, 2};
// Straight below the red slot and 5 units from it, well outside its reach of 1, so a waiting toy
// does not touch its slot.
constexpr Vec2 kFirstPoint{-3, -3};

// Two red toys and three blue ones, a slot for each colour, and two spawn points.
class RunnerTest : public AppTest {
 protected:
  // The type parameters choose the components that go on the kit's spawner object. All of this
  // happens while the scene is being built, and adjust comes last, so it can change the slots, the
  // points, the spawn behaviour, the pool and the spawner before play begins.
  template <class Spawner, class Pool>
  void Play(const std::function<void(const RunnerKit&, Spawner&, Pool&)>& adjust = {},
            std::function<void(Draggable&)> tuneItem = {}) {
    LaunchInto([&](Scene& scene) {
      const RunnerKit kit =
          AddRunnerKit(scene, {.items = {"game01/red-ball", "game01/red-drum", "game01/blue-train",
                                         "game01/blue-whale", "game01/blue-robot"},
                               .reach = 1,
                               .tuneItem = tuneItem});
      kit.root.AddChild("red", kRedSlot).Add<Slot>("red");
      kit.root.AddChild("blue", kBlueSlot).Add<Slot>("blue");
      AddSpawnpoints(kit.root, {kFirstPoint, {3, -3}});
      kit.spawner.Add<ScalePopSpawnBehaviour>();
      auto& pool = kit.spawner.Add<Pool>();
      auto& spawner = kit.spawner.Add<Spawner>();
      if (adjust) adjust(kit, spawner, pool);
    });
  }

  // The red ball on the left and the blue train on the right.
  void PlayInTurns(PostActionType action, std::function<void(Draggable&)> tuneItem = {}) {
    Play<TurnBasedSpawner, SinglePoolGenerator>(
        [=](const RunnerKit& kit, auto& spawner, auto& pool) {
          kit.postActions.postActionType = action;
          // Unique categories give one toy of each colour per turn, and ordered points put the red
          // one at the first point. Tests rely on both when they expect the red ball at
          // kFirstPoint.
          spawner.isOrderedSpawnpoints = pool.isUniqueCategories = true;
        },
        std::move(tuneItem));
    // Long enough for the first pair to have popped in, so callers can drag at once.
    Advance(2500ms);
  }

  // Lists items by parentage, in the order of the spawn points. A toy that is no longer a child of
  // its point is not on offer, wherever it is on the screen.
  static Names OnOffer() {
    Names names;
    for (const auto& point : ObjectSpawner::Instance->Spawnpoints) {
      for (const auto& item : point->Children()) names.push_back(item->Name());
    }
    return names;
  }

  // The colour is read from the start of the name, and whatever does not begin with "red" goes to
  // the blue slot.
  void Place(const std::string& toy) { Drag(toy, toy.starts_with("red") ? kRedSlot : kBlueSlot); }

  template <class Pool>
  Names Drain(int count) {
    Names names;
    for (int i = 0; i < count; ++i) {
      // Null becomes "none", so a test can ask for one item more than the pool holds and see it
      // run out.
      const Draggable* item = The<Pool>().GetDraggable(i);
      names.push_back(item ? item->SpriteName() : "none");
    }
    return names;
  }

  // As fast as a child could, always the first item on offer.
  int PlaceAllUntilTheEnd() {
    int placed = 0;
    // The limit of 300 tries at 150 ms each, 45 s of play, turns a game that never ends into a
    // failed expectation instead of a hang.
    for (int tries = 0; tries < 300 && !IsActive("FinalPanel"); ++tries) {
      const Names offer = OnOffer();
      // An item that has just begun to pop in is almost a point, so it is left for a later try.
      if (!offer.empty() && ObjectNamed(offer[0]).Scale().x > 0.2f) {
        const Ref item = ObjectNamed(offer[0]).Require<Draggable>();
        Place(offer[0]);
        // Read before time moves on, because an item that has settled in its slot can lose its
        // Draggable. A refused drop adds 0.
        placed += item->IsAttached();
      }
      Advance(150ms);
    }
    EXPECT_TRUE(IsActive("FinalPanel"));
    return placed;
  }
};

TEST_F(RunnerTest, OnlyAWrongSlotIsWrongAndWigglesTheItemAndNoSlotJustSendsItHome) {
  PlayInTurns(PostActionType::Disappear);
  // About 0.7 units from home, too short a way for the swish of a returning item.
  Drag("red-ball", kFirstPoint + Vec2(0.5f, 0.5f));
  Advance(1s);
  EXPECT_THAT(SoundsPlayed(), Not(Contains("swish")));

  Drag("red-ball", Vec2(0, 0));
  // A wiggle would show at this moment. The wrong slot below is checked after the same 120 ms and
  // gives about 10 degrees, while here the item must stay upright.
  Advance(120ms);
  EXPECT_EQ(ObjectNamed("red-ball").Rotation(), 0);
  Advance(1s);
  EXPECT_THAT(SoundsPlayed(), AllOf(Contains("swish"), Not(Contains("wrong"))));
  EXPECT_THAT(PositionOf("red-ball"), IsNear(kFirstPoint));

  Drag("red-ball", kBlueSlot);
  Advance(120ms);
  EXPECT_NEAR(ObjectNamed("red-ball").Rotation(), 10, 2);
  Advance(1s);
  EXPECT_THAT(SoundsPlayed(), Contains("wrong"));
  EXPECT_THAT(PositionOf("red-ball"), IsNear(kFirstPoint));
  // The item must also drop back to the layer of waiting items, or it would stay drawn as if it
  // were held.
  EXPECT_EQ(Seen("red-ball").order, Order::kWaitingItem);
}

TEST_F(RunnerTest, ASlotThatDrawsTakesAnItemWhosePictureTouchesItsAndTheNearerOfTwoJudges) {
  PlayInTurns(PostActionType::JumpToDestination);
  AddPicture(ObjectNamed("red"), "game01/box-red-front", {0, 0}, Order::kPlace);
  AddPicture(ObjectNamed("blue"), "game01/box-blue-front", {0, 0}, Order::kPlace);
  const Rect box = ObjectNamed("red").GetInChildren<SpriteRenderer>()->Bounds();
  const float ball = ObjectNamed("red-ball").Require<SpriteRenderer>().Bounds().Height();
  // Far beyond the slot's reach of 1 from its position, but on the lid.
  const Vec2 onTheLid{kRedSlot.x, box.max.y + ball / 2 - 0.1f};
  ASSERT_GT(Distance(onTheLid, kRedSlot), 1.5f);

  // On the lid the ball overlaps the box by 0.1. Raised by 0.25 it clears the box by 0.15, so it
  // counts as dropped on no slot.
  Drag("red-ball", onTheLid + Vec2(0, 0.25f));
  Advance(1s);
  EXPECT_THAT(SoundsPlayed(), Not(Contains("wrong")));
  EXPECT_FALSE(ObjectNamed("red-ball").Require<Draggable>().IsAttached());

  // Touching the red box, but mostly over the blue one, moved beside it.
  ObjectNamed("blue").SetPosition({box.max.x + box.Width() / 2 + 0.2f, kRedSlot.y});
  // With boxes of equal width the blue one begins 0.2 beyond the red one's edge. The ball's
  // centre, 0.6 beyond that edge, is therefore over blue, and blue's refusal decides although red
  // would have taken it.
  Drag("red-ball", Vec2(box.max.x + 0.6f, kRedSlot.y));
  Advance(1s);
  EXPECT_THAT(SoundsPlayed(), Contains("wrong"));

  Drag("red-ball", onTheLid);
  EXPECT_TRUE(ObjectNamed("red-ball").Require<Draggable>().IsAttached());
  Advance(1s);
}

TEST_F(RunnerTest, OfTwoSlotsInReachTheRightOneTakesTheItemInAnyLetterCase) {
  PlayInTurns(PostActionType::JumpToDestination);
  // Now both slots are within reach of the drop, at distances 0 and 0.5.
  ObjectNamed("red").SetPosition(kBlueSlot + Vec2(0.5f, 0));
  Slot& blue = ObjectNamed("blue").Require<Slot>();
  // The capital letter differs from the name the slot was built with, so the match must ignore
  // case.
  blue.SetSlotName("Blue");
  // An item comes to rest on the stick point, so the expected place is the slot's position plus
  // (1, 1).
  AddStickPoints(blue, {{1, 1}});
  Drag("blue-train", kBlueSlot);
  Advance(1s);
  EXPECT_THAT(SoundsPlayed(), AllOf(Contains("correct"), Not(Contains("wrong"))));
  EXPECT_THAT(PositionOf("blue-train"), IsNear(kBlueSlot + Vec2(1, 1)));
  EXPECT_EQ(ObjectNamed("blue-train").Get<Draggable>(), nullptr);
}

TEST_F(RunnerTest, ATurnEndsOnlyWhenAllItsItemsArePlaced) {
  PlayInTurns(PostActionType::MoveToDestination,
              [](Draggable& item) { item.autoAttachToSlot = true; });
  Press("red-ball");
  SlideTo(kRedSlot);
  // The finger stays down for 3 s after the slot has taken the ball. The toy must not follow the
  // finger any more, and the turn must not end while the train still waits.
  Advance(3s);
  Release();
  EXPECT_THAT(PositionOf("red-ball"), IsNear(kRedSlot));
  EXPECT_THAT(OnOffer(), ElementsAre("blue-train"));
  Place("blue-train");
  Advance(2s);
  EXPECT_THAT(OnOffer(), ElementsAre("red-drum", "blue-whale"));
}

TEST_F(RunnerTest, AnItemPressedAsItPopsInEndsAtItsFullSize) {
  Play<CascadeBasedSpawner, OneTwoPoolGenerator>();
  AdvanceUntil([] { return OnOffer().size() == 2; });
  const std::string toy = OnOffer()[1];
  // The toy is still growing now. If the press took the current scale for the full one, the toy
  // would stay small.
  Advance(150ms);
  Tap(toy);
  Advance(1s);
  EXPECT_TRUE(Logged("MakeEnabled"));
  EXPECT_THAT(ObjectNamed(toy).Scale(), IsNear(Vec2(1)));
}

TEST_F(RunnerTest, AnAdaptedItemWaitsNoWiderThanAllowedAndIsFullSizeInTheHand) {
  Play<CascadeBasedSpawner, OneTwoPoolGenerator>(
      [](const RunnerKit& kit, auto&, auto&) {
        kit.spawner.Require<SpawnBehaviour>().maxXBoundsScale = 1;
      },
      [](Draggable& item) { item.adaptScale = true; });
  Advance(3s);
  const Ref toy = ObjectNamed(OnOffer()[0]).Require<SpriteRenderer>();
  Press(toy);
  Advance(300ms);
  // In the hand the scale is 1 again. After the release the item shrinks back to the permitted
  // width of 1.
  EXPECT_THAT(toy->Object().Scale(), IsNear(Vec2(1)));
  Release();
  Advance(1s);
  EXPECT_NEAR(toy->Bounds().Width(), 1, 0.01f);
}

TEST_F(RunnerTest, ACascadeThatIsCutShortStillFreesWhatItHadBrought) {
  Play<CascadeBasedSpawner, SinglePoolGenerator>();
  AdvanceUntil([] { return OnOffer().size() == 1; });
  while (The<PoolGenerator>().TakeAnyDraggable()) continue;
  // The loop has emptied the pool behind the spawner's back, so the spawner has to look its items
  // up again. The one toy already on offer is all that is left to place.
  The<ObjectSpawner>().SearchDraggables();
  EXPECT_EQ(PlaceAllUntilTheEnd(), 1);
}

// The cascade asks for category 0 alone, so this pool's own rule never gives a blue toy.
TEST_F(RunnerTest, APoolWhoseRuleFindsNothingStillGivesUpAllItsItems) {
  Play<CascadeBasedSpawner, SinglePoolGenerator>(
      [](auto&, auto&, auto& pool) { pool.isUniqueCategories = true; });
  // The count of five includes the three blue toys, so the pool must hand out items that its rule
  // passes over.
  EXPECT_EQ(PlaceAllUntilTheEnd(), 5);
}

// PlaceAllUntilTheEnd tries every 150 ms, so a turn is emptied long before the 4 s delay of its
// event is over. The next turn must come all the same.
TEST_F(RunnerTest, ATurnThatIsPlacedBeforeItsPassHasEndedIsFollowedByTheNext) {
  Play<TurnBasedSpawner, OneTwoPoolGenerator>(
      [](auto&, auto& spawner, auto&) { spawner.objectsSpawnedEventDelay = 4; });
  EXPECT_EQ(PlaceAllUntilTheEnd(), 5);
}

TEST_F(RunnerTest, AGroupedPoolEmptiesGroupAfterGroupFromTheEnd) {
  Play<TurnBasedSpawner, GroupedPoolGenerator>(
      [](auto&, auto&, auto& pool) { pool.groupNames = {"Whale", "Red"}; });
  // The group names match in any letter case, and within Red the later drum comes before the ball.
  // The train and the robot belong to no group and are not given, yet the pool then counts as
  // empty.
  EXPECT_THAT(Drain<GroupedPoolGenerator>(4),
              ElementsAre("blue-whale", "red-drum", "red-ball", "none"));
  EXPECT_TRUE(The<PoolGenerator>().IsEmptyObjectPool());
}

TEST_F(RunnerTest, AFolderPoolGoesThroughItsListsInOrder) {
  Play<TurnBasedSpawner, FolderBasedPoolGenerator>([](const RunnerKit& kit, auto&, auto& pool) {
    pool.correctSlotNameIsExactToSpriteName = true;
    auto& folders = kit.spawner.Add<ListSpriteLoader>().ListGameSpritesLoaders;
    // Two lists with two pictures and one make three items. Unlike the grouped pool, this one goes
    // from front to back.
    for (const auto& sprites :
         {std::vector<Sprite>{"props/pear", "props/apple"}, {Sprite("props/car")}}) {
      folders.push_back(kit.root.Add<SpriteLoader>());
      folders.back()->GameSprites = sprites;
    }
  });
  EXPECT_EQ(The<ObjectSpawner>().Draggables().size(), 3u);
  EXPECT_THAT(Drain<FolderBasedPoolGenerator>(4), ElementsAre("pear", "apple", "car", "none"));
}

TEST_F(RunnerTest, TheSlotBasedSpawnerOffersTheRightItemAmongWrongOnes) {
  Play<SlotBasedSpawner, RestoreablePoolGenerator>();
  Advance(2s);
  EXPECT_THAT(OnOffer(), UnorderedElementsAre("red-ball", "blue-train"));
  // The pool gives nothing here, although three of the five toys are not on offer.
  EXPECT_THAT(Drain<RestoreablePoolGenerator>(1), ElementsAre("none"));
}

TEST_F(RunnerTest, TheStartDelaysHoldTouchesBackForAWhile) {
  Play<CascadeBasedSpawner, OneTwoPoolGenerator>(
      [](const RunnerKit& kit, auto&, auto&) {
        kit.root.Add<DelayBeforeStart>()._objectSpawner = kit.spawner;
      },
      [](Draggable& item) { item.Object().Add<TurnOffDragAndDrop>(); });
  Advance(3s);
  const Ref toy = ObjectNamed(OnOffer()[0]).Require<Draggable>();
  EXPECT_FALSE(toy->IsEnabled());
  // The item is disabled at 3 s, does not yet answer a tap at 7 s, and can be grabbed at 8 s.
  Advance(4s);
  Tap(toy);
  EXPECT_THAT(SoundsPlayed(), Not(Contains("grab")));
  Advance(1s);
  Tap(toy);
  EXPECT_THAT(SoundsPlayed(), Contains("grab"));
}

TEST_F(RunnerTest, TheHandGlidesFromAnItemToItsSlotAndAGrabHidesIt) {
  PlayInTurns(PostActionType::Disappear);
  AdvanceUntil([this] { return IsActive("HintHand"); }, 3s);
  EXPECT_THAT(PositionOf("HintHand"), IsNear(kFirstPoint));
  // After one second the hand has covered 3 of the 5 units up to the red slot.
  Advance(1s);
  EXPECT_THAT(PositionOf("HintHand"), IsNear(kFirstPoint + Vec2(0, 3), 0.1f));
  // Grabbing a different toy from the one the hand points at hides it too.
  Press("blue-train");
  EXPECT_FALSE(IsActive("HintHand"));
}

TEST_F(RunnerTest, TheCameraFitsTheScreenAndAMissingValueIsAFault) {
  PlayInTurns(PostActionType::Disappear);
  // Width divided by height decides the size: about 2.22 gives 4.7, 1.33 gives 5.4 and 1.78 gives
  // 5.
  for (const auto& [screen, size] :
       {std::pair{IVec2(2400, 1080), 4.7f}, {{2048, 1536}, 5.4f}, {{1920, 1080}, 5.0f}}) {
    Resize(screen);
    EXPECT_EQ(Camera::Main()->OrthographicSize(), size);
  }
  EXPECT_EQ(ResourcesGetter::GetCurrentGamePropertyValue("AnimationDuration"), 0);
  EXPECT_EQ(ResourcesGetter::GetGeneralPropertyValue("scalepoptime"), 0);
  // Each of the two lookups above returns 0 and records one fault, and the test has to account for
  // both.
  ExpectFaults(2);
}

}  // namespace
}  // namespace Korrelo::Lumeta
