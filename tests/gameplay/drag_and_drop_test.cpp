/*
 * Plays a small drag game with an apple, a pear and an outline for each, and checks what becomes
 * of an item that is dropped. Play launches the scene and must come first, since it fills base,
 * apple and pear. A test then usually calls DropAt, which drags the apple, waits for its flight to
 * end and returns the hooks that ran. The order of those hooks tells the outcome: "placed" and
 * "wrong" come before "up", and "home" after it.
 */
#include "gameplay/drag_drop/child_items_layer_manager.h"
#include "gameplay/drag_drop/multiple_items_holder.h"
#include "gameplay/kit/drag_game_kit.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr Vec2 kHome{-4, -3};
constexpr Vec2 kOwnSlot{0, 2};
constexpr Vec2 kOtherSlot{5, 2};

// Written by the recorder's overrides and emptied when DropAt hands the list over.
std::vector<std::string> hooks;

// The base is a parameter so that the same tests can run on both forms of drag and drop.
template <class Base>
class Recorder final : public Base {
  using Item = CommonDraggableElement;
  void CustomActionWhenPointerDown() override { hooks.push_back("down"); }
  void CustomActionWhenPointerUp() override { hooks.push_back("up"); }
  void CustomActionWhenReturnToBackCompleted(Item&) override { hooks.push_back("home"); }
  void CustomActionWhenWrong(bool) override { hooks.push_back("wrong"); }
  void CustomActionWhenObjectPutInPlace(Item&, SceneObject&) override { hooks.push_back("placed"); }
};

// An apple and a pear, and a slot for each.
class DragAndDropTest : public AppTest {
 protected:
  template <class Base = CustomDragAndDropBase>
  CommonDragAndDropSettings& Play() {
    LaunchInto([this](Scene& scene) {
      const DragGameKit kit = AddDragGameKit(scene, {});
      base = kit.AddDragAndDrop<Recorder<Base>>();
      apple = AddItem(kit.items, "props/apple", {.position = kHome});
      pear = AddItem(kit.items, "props/pear", {.position = {4, -3}});
      base->slots = {AddOutline(kit.root, "props/apple", kOwnSlot),
                     AddOutline(kit.root, "props/pear", kOtherSlot)};
      // Pairs by position: the apple with the first outline, the pear with the second.
      PairWithSlots({apple, pear}, base->slots);
      AddSpectator(kit.root, Friend::Bear, {-6, 1}, 0.6f);
    });
    base->_settings.onMouseReleaseFactor = 1;
    // Returned by reference, so a test can still change the rules after the launch.
    return base->_settings;
  }

  std::vector<std::string> DropAt(Vec2 point) {
    Drag(apple, point);
    Advance(2s);
    // Leaves the list empty, so the next drop reports its own hooks alone.
    return std::exchange(hooks, {});
  }

  // Where the held apple's centre goes for its picture to overlap the bottom of its outline by
  // `depth`, or to stay that far below it when less than 0.
  Vec2 UnderItsOutline(float depth) {
    const Rect outline = base->slots[0]->Require<SpriteRenderer>().Bounds();
    // Held, it swells and settles back to its size.
    const float held = apple->spriteRenderer->Bounds().Height();
    // Puts the picture's top edge depth above the outline's bottom. With a bottom of 1, a height
    // of 2 and a depth of 0.05, the centre goes to 0.05 and the top to 1.05.
    return {kOwnSlot.x, outline.min.y + depth - held / 2};
  }

  void ExpectTakenOnlyWhenThePicturesTouch() {
    // A "wrong" from an earlier drop would otherwise fail the check below.
    ForgetSounds();
    EXPECT_THAT(DropAt(UnderItsOutline(-0.1f)), ElementsAre("down", "up", "home"));
    EXPECT_THAT(SoundsPlayed(), Not(Contains("wrong")));
    EXPECT_THAT(DropAt(UnderItsOutline(0.05f)), ElementsAre("down", "placed", "up"));
    EXPECT_THAT(PositionOf("apple"), IsNear(kOwnSlot));
  }

  Ref<DragAndDropCore> base;
  Ref<CommonDraggableElement> apple;
  Ref<CommonDraggableElement> pear;
};

TEST_F(DragAndDropTest, TheGamesFormTakesAnItemWhosePictureTouchesItsOutline) {
  Play();
  EXPECT_THAT(DropAt(kOtherSlot), ElementsAre("down", "wrong", "up", "home"));
  EXPECT_THAT(SoundsPlayed(), Contains("wrong"));
  EXPECT_THAT(PositionOf("apple"), IsNear(kHome));

  ExpectTakenOnlyWhenThePicturesTouch();
  EXPECT_EQ(Seen("apple").order, 1);
  // An item in its place can't be picked up again, so no hook runs.
  EXPECT_THAT(DropAt(kHome), IsEmpty());
}

TEST_F(DragAndDropTest, TheToolkitsFormJudgesByThePicturesAlike) {
  Play<DragAndDropBase>();
  ExpectTakenOnlyWhenThePicturesTouch();
}

TEST_F(DragAndDropTest, OverBothOutlinesTheNearerJudgesAndOneThatDrawsNothingReachesByDistance) {
  Play();
  // Without a picture to compare, the distance between centres decides: 1.05 is out of reach, 0.95
  // within it.
  base->slots[1]->Require<SpriteRenderer>().SetEnabled(false);
  base->slots[1]->SetPosition({0, -3});
  EXPECT_THAT(DropAt(Vec2(0, -3 + 1.05f)), ElementsAre("down", "up", "home"));
  EXPECT_THAT(DropAt(Vec2(0, -3 + 0.95f)), Contains("wrong"));

  base->slots[1]->Require<SpriteRenderer>().SetEnabled(true);
  const Rect own = base->slots[0]->Require<SpriteRenderer>().Bounds();
  // Moves the pear's outline next to the apple's, so that a drop can touch both.
  base->slots[1]->SetPosition(kOwnSlot + Vec2(own.Width() + 0.2f, 0));
  // Most of the apple lies over the pear's outline.
  EXPECT_THAT(DropAt(base->slots[1]->Position() - Vec2(0.4f, 0)), Contains("wrong"));
  EXPECT_THAT(DropAt(kOwnSlot + Vec2(0.4f, 0)), Contains("placed"));
}

TEST_F(DragAndDropTest, ADropOnNoSlotFliesHomeWithANeutralSoundAndNoAnswer) {
  Play();
  EXPECT_THAT(DropAt(kHome + Vec2(0.9f, 0)), ElementsAre("down", "up", "home"));
  EXPECT_THAT(SoundsPlayed(), Not(Contains("swish")));

  // Five units from home, far enough for the flight sound that the drop 0.9 away did without.
  Drag(apple, Vec2(-4, 2));
  // Neither the bear nor the apple reacts as to a wrong answer: the one stays idle, the other
  // doesn't shake.
  EXPECT_EQ(ObjectNamed("Bear").Require<Skeleton>().CurrentName(), "idle");
  Advance(150ms);
  EXPECT_NEAR(ObjectNamed("apple").Rotation(), 0, 0.5f);
  Advance(2s);
  EXPECT_THAT(std::exchange(hooks, {}), ElementsAre("down", "up", "home"));
  EXPECT_THAT(SoundsPlayed(), AllOf(Contains("swish"), Not(Contains("wrong"))));
  EXPECT_THAT(PositionOf("apple"), IsNear(kHome));
}

TEST_F(DragAndDropTest, TheToolkitsDropAreasAreCollidersAtTheItemsDepth) {
  Play<DragAndDropBase>().dropType = DropType::DropArea;
  for (const auto& slot : base->slots) slot->Add<BoxCollider>(Vec2(4, 2));
  // At another depth than the item, the collider isn't found, although the drop is right over it.
  base->slots[0]->SetDepth(1);
  EXPECT_THAT(DropAt(kOwnSlot), Contains("home"));
  EXPECT_TRUE(Logged("COLLIDED DROP AREA IS NULL"));

  base->slots[0]->SetDepth(0);
  // The collider is 4 wide, so 1.9 from its centre is just inside.
  EXPECT_THAT(DropAt(kOwnSlot - Vec2(1.9f, 0)), Contains("placed"));
}

TEST_F(DragAndDropTest, AnItemThatComesCloseFliesInWithoutBeingLetGo) {
  Play();
  // There is no "up", because the apple was taken while still held.
  EXPECT_THAT(DropAt(kOwnSlot), ElementsAre("down", "placed"));
}

TEST_F(DragAndDropTest, BlockedTouchASlotAtHomeAndNoReturnEachKeepTheItemOut) {
  CommonDragAndDropSettings& settings = Play();
  base->BlockTouch(true);
  EXPECT_THAT(DropAt(kOwnSlot), IsEmpty());
  base->BlockTouch(false);

  // Waits for the release, so the item can't fly in during the drag.
  settings.installationCheck = InstallationCheck::OnTouchRelease;
  // The slot now lies on the apple's own home, and a drop there is sent back instead of placed.
  base->slots[0]->SetPosition(kHome);
  EXPECT_THAT(DropAt(kHome + Vec2(1.5f, 0)), Contains("home"));
  EXPECT_TRUE(Logged("ITS ON THE SAME PLACE"));

  settings.returnBack.returnCase = ReturnCase::Never;
  DropAt({0, -1});
  EXPECT_THAT(PositionOf("apple"), IsNear(Vec2(0, -1), 0.05f));
  EXPECT_EQ(apple->GetInstalledStatus(), InstalledStatus::NotInstalled);
}

TEST_F(DragAndDropTest, AJumpIntoPlaceSlowsDownAsItLands) {
  CommonDragAndDropSettings& settings = Play();
  settings.installationCheck = InstallationCheck::OnTouchRelease;
  settings.putInPlace.putAnimation = PutAnimation::JumpMove;
  settings.putInPlace.jumpMoveSettings.duration = 1;
  // Starts 0.9 from the slot with a jump of 1 s. Halfway, an even pace would leave 0.45 to go,
  // out-quad 0.225; the limit of 0.3 tells them apart.
  Drag(apple, kOwnSlot - Vec2(0.9f, 0));
  Advance(500ms);
  EXPECT_GT(PositionOf("apple").x, kOwnSlot.x - 0.3f);
  Advance(1s);
  EXPECT_THAT(PositionOf("apple"), IsNear(kOwnSlot));
  EXPECT_THAT(hooks, ElementsAre("down", "placed", "up"));
}

TEST_F(DragAndDropTest, ASecondItemRisesAboveOneThatIsStillShaking) {
  Play();
  Drag(apple, kOtherSlot);
  // A held item has order 100. The shaking apple is one below that, and drops one more when the
  // pear is picked up.
  EXPECT_EQ(Seen("apple").order, 99);
  Press(pear);
  EXPECT_EQ(Seen("apple").order, 98);
  EXPECT_EQ(Seen("pear").order, 100);
}

TEST_F(DragAndDropTest, ACombinedItemIsLaidOutInARowAndPutDownPieceByPiece) {
  Play().itemCount = ItemCount::CombinedItems;
  auto& holder = apple->Object().Add<MultipleItemsHolder>();
  apple->multipleItemsHolder = holder;
  holder.fadeAtFinal = true;
  holder.SpawnItems(
      {"piece", [](SceneObject& piece) { piece.Add<SpriteRenderer>("props/orange"); }}, 2);
  // Two pieces 2.5 apart, centred on the item, put the first 1.25 to the left.
  EXPECT_THAT(holder.rendObjects[0]->Object().Position(), IsNear(kHome - Vec2(1.25f, 0)));
  EXPECT_THAT(holder.boxCollider2D->size, IsNear(Vec2(4.5f, 2)));

  for (const float x : {-1, 1})
    holder.childPositions.push_back(Scenes::Active().AddObject("mark", {x, 4}));
  // Each piece goes to the mark with its own index, so the second lands at 1, 4. With fadeAtFinal
  // on, the piece ends up invisible and its mark shrinks to nothing.
  DropAt(kOwnSlot);
  EXPECT_THAT(holder.rendObjects[1]->Object().Position(), IsNear(Vec2(1, 4)));
  EXPECT_EQ(holder.rendObjects[1]->Alpha(), 0);
  EXPECT_EQ(holder.childPositions[1]->Scale(), Vec2(0));
}

TEST_F(DragAndDropTest, ChildSpritesKeepTheirDistanceFromTheItemsOrder) {
  Play();
  AddPicture(apple->Object(), "props/daisy", {0, 0}, 0);
  // One difference for each child sprite, the shadow first: with the held apple at 100 they give
  // 99 and 102.
  apple->Object().Add<ChildItemsLayerManager>().itemLayerDifference = {-1, 2};
  Press(apple);
  EXPECT_EQ(Seen("apple/shadow").order, 99);
  EXPECT_EQ(Seen("daisy").order, 102);
}

TEST_F(DragAndDropTest, TheHintComesEachPeriodUntilItIsStoppedOrNothingIsLeft) {
  Play();
  auto& hints = The<HintManager>();
  hints.ChooseToShowDragHint(DraggableElements{apple});
  // Just short of the period of about 8 s. The hand is then at the apple's home by 8.5 s, at the
  // slot by 10.5 s and back for a second round by 16.5 s.
  Advance(7900ms);
  EXPECT_EQ(Seen("HintHand").alpha, 0);
  Advance(600ms);
  EXPECT_THAT(PositionOf("HintHand"), IsNear(kHome));
  Advance(2s);
  EXPECT_THAT(PositionOf("HintHand"), IsNear(kOwnSlot));
  Advance(6s);
  EXPECT_GT(Seen("HintHand").alpha, 0.9f);

  // With its one item installed, the new request has nothing to point at, and 9 s would be enough
  // for the hand to show.
  apple->SetAsInstalled();
  hints.ChooseToShowDragHint(DraggableElements{apple});
  Advance(9s);
  EXPECT_FALSE(IsActive("HintHand"));
}

}  // namespace
}  // namespace Korrelo::Lumeta
