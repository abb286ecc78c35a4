// The components for colouring by taps, which no game's scene holds.

#include "gameplay/characters/friends.h"
#include "gameplay/hints/hint_controller.h"
#include "gameplay/kit/scenery.h"
#include "games/game28/character_animation_ui.h"
#include "games/game28/coloring_ui_sprite.h"
#include "games/game28/mini_custom_shelf_controller.h"
#include "games/game28/place_into_position.h"
#include "tests/support/ui_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Each test builds its own objects and sets the fields it needs by hand. `root` is made while the
// fixture is constructed, so the base class must have its scene ready by then.
class TapColouring : public UiTest {
 protected:
  // The shelf is 3.6 by 10.8 units, and each pot 2.2 by 2.5.
  MiniCustomShelfController& AddShelf() {
    auto& shelf = AddPicture(root, "kit/shelf", {}, 0).Object().Add<MiniCustomShelfController>();
    shelf.itemFliesSound = AudioClip("sounds/appear");
    return shelf;
  }

  MiniCustomShelfController::Colors AddPots(int count) {
    MiniCustomShelfController::Colors pots;
    // A count of zero or less gives an empty list. The pots share one picture, so the tests go by
    // their places in the list.
    while (count-- > 0)
      pots.push_back(AddPicture(root, "game28/red", {}, 6).Object().Add<TapColor>());
    return pots;
  }

  SceneObject& root = scene->AddObject("Root");
};

TEST_F(TapColouring, TheShelfKeepsToTheRightEdgeOfEveryKindOfScreen) {
  struct Case {
    IVec2 screen;
    float x;
    float visibleWidth;
  };
  // In the first two cases the shelf's left edge plus its visible width gives the screen's right
  // edge. At 1920 by 1080 the left edge is 8.88 - 1.8 = 7.08, and 7.08 + 2.52 = 9.6, half of a
  // screen 19.2 units wide.
  for (const auto& [screen, x, visibleWidth] :
       {Case{{1440, 1080}, 6.84f, 2.16f}, Case{{1920, 1080}, 8.88f, 2.52f},
        Case{{2400, 1080}, 10.2f, 2.54315f}}) {
    Resize(screen);
    const auto& shelf = AddShelf();
    EXPECT_THAT(shelf.Object().Position(), IsNear(Vec2(x, 0)));
    EXPECT_NEAR(shelf.GetVisibleWidth(), visibleWidth, 0.001);
  }
}

TEST_F(TapColouring, PotsRollInAsFarAsTheyFitAndCloseUpWhenOneIsTaken) {
  auto& shelf = AddShelf();
  shelf.shelfType = Game28::ShelfType::ItemsRollIn;
  shelf.Run(shelf.LoadRollInItems(AddPots(4)));
  // `auto` makes a copy here, so the indexes still mean the same pots after one has been taken off
  // the shelf.
  const auto pots = shelf.GetShelfChildList();
  Advance(1.2s);
  EXPECT_TRUE(shelf.GetIsItemsMoving());
  Advance(1s);
  EXPECT_FALSE(shelf.GetIsItemsMoving());
  EXPECT_THAT(SoundsPlayed(), SizeIs(3));
  // Three pots 2.5 high fit into 10.8 and leave 3.3, which makes four gaps of 0.825. Neighbours
  // are then 3.325 apart, and a fourth pot at -6.65 has its top just at the shelf's lower end,
  // -5.4.
  EXPECT_THAT(pots[0]->Object().Position(), IsNear(Vec2(8.34f, 3.325f)));
  EXPECT_THAT(pots[2]->Object().Position(), IsNear(Vec2(8.34f, -3.325f)));
  EXPECT_LT(pots[3]->Object().Position().y, -6.6f);

  // Set before the removal, which lays out the rest anew: the lowest pot then ends at -3 instead
  // of -3.325.
  shelf.itemPlacement = Game28::ItemPlacement::UsingFixedSpacing;
  shelf.RemoveItemFromShelf(*pots[0]);
  Advance(0.6s);
  EXPECT_THAT(SoundsPlayed(), SizeIs(4));
  EXPECT_THAT(shelf.GetHeighestShelfItem(), ElementsAre(Ref(pots[1]->Object())));
  EXPECT_THAT(pots[3]->Object().Position(), IsNear(Vec2(8.34f, -3)));
}

TEST_F(TapColouring, PotsScaleInAtTheirPlacesToTheSizeThatFitsTheShelf) {
  auto& shelf = AddShelf();
  shelf.scaleToFit = true;
  shelf.fitFactor = 0.5f;
  const auto pots = AddPots(5);
  shelf.Run(shelf.LoadScaleInItems(pots));
  Advance(0.4s);
  const SpriteRenderer& middle = *shelf.GetShelfChildList()[2]->SpriteRenderer;
  EXPECT_EQ(middle.Alpha(), 0);
  Advance(1s);
  EXPECT_EQ(middle.Alpha(), 1);
  // Half of the shelf's visible width of 2.52, as the fit factor is 0.5.
  EXPECT_NEAR(middle.Bounds().Width(), 1.26, 0.01);
  EXPECT_THAT(middle.Object().Position(), IsNear(Vec2(8.34f, 0)));
}

TEST_F(TapColouring, TheHintFollowsItsAreaAndBlinksItUntilItIsColoured) {
  SceneObject& hand = AddPicture(root, "kit/hand", {}, 9).Object();
  hand.Add<HintController>();
  SpriteRenderer& sprite = AddPicture(root, "game28/paper", {}, 0);
  auto& area = sprite.Object().Add<ColoringUISprite>();
  area._spriteRenderers = {sprite};
  area._color = Color::Hex(0xFF0000);
  area._finalColor = Color::Hex(0x0000FF);
  auto& hints = root.Add<CustomHintManager>();
  hints.ChooseToShowTapHint(sprite.Object());
  // Moved only after the hint has been chosen, so the hand must look up the place again and not
  // keep the old one.
  sprite.Object().SetPosition({2, 1});

  Advance(8.45s);
  EXPECT_THAT(hand.Position(), IsNear(Vec2(2, 1)));
  EXPECT_THAT(sprite.GetColor(), IsNear(area._color, 0.15f));
  Advance(1s);
  EXPECT_THAT(sprite.GetColor(), IsNear(area._blackWhiteColor));

  Advance(6.8s);
  // Makes sure that the paint comes in the middle of a blink, whose remaining steps must not
  // overwrite the final colour.
  ASSERT_NE(sprite.GetColor(), area._blackWhiteColor);
  area.ColorSprite();
  Advance(2s);
  EXPECT_THAT(sprite.GetColor(), IsNear(area._finalColor));
}

TEST_F(TapColouring, TheCharacterAnswersATapOnlyWhenItsWishIsOver) {
  SceneObject& object = AddRect(*canvas, "Korrelo", Place::Centered({}, {400, 500})).Object();
  auto& skeleton = object.Add<UiSkeleton>(kFriendsRig);
  skeleton.raycastTarget = true;
  auto& character = object.Add<CharacterAnimationUI>();
  character._animationView = object.Add<AnimationView>();
  character._characterSkeleton = skeleton;
  character._tapAnimationClip = {kFriendsRig, "tap"};
  character._cloudAnimationClip = {kFriendsRig, "cloud"};
  character._audioController = object.Add<Game24::AudioController>();
  character._audioController->_characterCloudAppear = AudioClip("sounds/twinkle");
  character._audioController->_characterTapSound = AudioClip("sounds/giggle");
  object.Add<Game28::TapCharacter>()._characterAnimationUI = character;
  Step(3);
  EXPECT_EQ(skeleton.CurrentName(), "idle");

  character.PlayCloudAnimation(0);
  Tap("Korrelo");
  Step();
  EXPECT_EQ(skeleton.CurrentName(), "cloud");
  // Waits as long as the cloud clip says it lasts; from then on a tap counts. The first tap came
  // during the clip and must leave no giggle behind.
  Advance(Duration(character.GetCloudAnimation()));
  Tap("Korrelo");
  Step();
  EXPECT_EQ(skeleton.CurrentName(), "tap");
  EXPECT_THAT(SoundsPlayed(), ElementsAre("twinkle", "giggle"));
}

TEST_F(TapColouring, AThingTakesItsOtherPlaceOnlyOnAScreenThatIsWideEnough) {
  struct Case {
    float leastWidth;
    bool onlyX;
    Vec2 middle;
  };
  // The screen is 1920 wide, so a least width of 1921 leaves the thing alone and 1920 is just
  // enough. The final position counts from the middle of the screen: 960 + 10 and 540 + 20.
  for (const auto& [leastWidth, onlyX, middle] :
       {Case{1921, false, {100, 100}}, Case{1920, true, {300, 100}},
        Case{1920, false, {970, 560}}}) {
    UiRect& rect = AddRect(*canvas, "Thing", Place::Centered({100, 100}, {50, 50}));
    rect.SetAnchors({0, 0}, {0, 0});
    auto& place = rect.Object().Add<PlaceIntoPosition>();
    place._uiObjectPosition = rect;
    place._screenWidth = leastWidth;
    place._isToMovePostionUsed = onlyX;
    place._moveToPositionX = 300;
    place._finalPosition = {10, 20};
    Step();
    EXPECT_THAT(rect.ScreenBox().Center(), IsNear(middle));
  }
}

}  // namespace
}  // namespace Korrelo::Lumeta
