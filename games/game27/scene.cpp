/*
 * Builds the bath scene from two tables, one of bears and one of things, and wires it to a single
 * Game27Controller. Every pairing of the two becomes an item that accepts just its own bear's
 * slot, and the items are grouped by thing into the iterations. The order of the calls matters:
 * sounds come before the shelf, and both before the bears and items, whose builders read them from
 * the controller. The slot lists are handed on last, once they are full.
 */
#include "gameplay/drag_drop/multiple_items_holder.h"
#include "gameplay/kit/drag_game_kit.h"
#include "games/game27/animation_slot_enabler.h"
#include "games/game27/game27.h"

namespace Korrelo::Lumeta::Game27 {
namespace {

constexpr std::string_view kRig = "game27/bather";
// Of the feet of a seated bear, which the tub's front hides.
constexpr float kBearY = -1.25f;
// 1.95 above the feet at kBearY.
constexpr float kSeatedSlotY = 0.7f;
// Where the tub shows a bear's badge, from its feet.
constexpr Rect kBadgeBelowFeet{{-0.7f, -1.3f}, {0.7f, 0}};
constexpr float kStandingSlotY = 1.4f;

// The colour becomes part of the names of the body, the slot and the item pictures, and is also
// given to the skeleton, so a new one needs art to match.
struct Bear {
  std::string colour;
  float x;
};

const Bear kBears[] = {{"red", -4.3f}, {"yellow", 0}, {"blue", 4.3f}};

// The name is that of the picture, and of what the bears do when each has one.
struct Thing {
  std::string name;
  // Where the rig shows it, from the bear's feet.
  Vec2 place;
  float scale;
  float turn = 0;
};

// The order is that of the iterations and of the bears' clips, so it has to agree with
// IterationIndex: the hat is 0 and the towel 3.
const Thing kThings[] = {{"hat", {0, 4.35f}, 1},
                         {"duck", {-1.3f, 1.35f}, 0.75f},
                         {"sponge", {1.49f, 1.38f}, 0.62f, 10},
                         {"towel", {0, 2.2f}, 1.2f}};

void AddBathroom(SceneObject& root) {
  AddPicture(root, "game27/tub-front", {0, -1.7f}, Order::kPlace);
  AddProp<SqueezeObject>(root, "game27/shampoo", {-2.15f, 3.75f}, "bubbles");
  AddProp<JumpingObject>(root, "game27/boat", {2.15f, 3.65f}, "toot");
}

// The one component returned here is shared by the shelf, the bears and the items.
AudioController& AddSounds(SceneObject& root) {
  auto& audio = root.Add<AudioController>();
  audio._tap = AudioClip("sounds/giggle");
  audio._wrong = AudioClip("game27/sounds/puzzled");
  audio._right = AudioClip("game27/sounds/glad");
  audio._fun = AudioClip("game27/sounds/dance");
  audio._jump = AudioClip("game27/sounds/jump");
  audio._hat = AudioClip("game27/sounds/hat");
  audio._duck = AudioClip("game27/sounds/ducks");
  audio._towel = AudioClip("game27/sounds/towel");
  audio._shelfMove = AudioClip("sounds/whoosh");
  audio._shower = AudioClip("game27/sounds/shower");
  return audio;
}

HorizontalShelf& AddShelf(SceneObject& items, AudioController& audio) {
  // Both the board's starting height and its _outOfScreenPos, so the first slide begins where the
  // board already is: from -7.9 up to -4.85, which is 3.05 in 0.7 seconds.
  constexpr float kHiddenY = -7.9f;
  SpriteRenderer& board = AddPicture(items, "game27/bench", {0, kHiddenY}, Order::kPlace + 1);
  auto& shelf = board.Object().Add<HorizontalShelf>();
  shelf._shelf = board;
  shelf._spacing = 1.2f;
  shelf._paddingTop = 1.1f;
  shelf._shuffleObjects = true;
  shelf._inScreenPos = -4.85f;
  shelf._outOfScreenPos = kHiddenY;
  shelf._moveDuration = 0.7f;
  shelf._delayPlacingIntoShelf = 0.3f;
  shelf._audioController = audio;
  return shelf;
}

// Gives the bear's controller, which is on its drop slot.
AnimalAnimationController& AddBear(Game27Controller& game, const Bear& bear) {
  // Body and slot are siblings with the same x. MoveSlots can therefore raise the slots without
  // lifting the bears.
  SceneObject& body = game.Object().AddChild(bear.colour + "-bear", {bear.x, kBearY});
  SceneObject& slot = game.Object().AddChild(bear.colour + "-slot", {bear.x, kSeatedSlotY});

  // From a bear's ears down to its badge on the tub.
  auto& target = slot.Add<DropTarget>();
  target.bodies = {body};
  // Measured from the feet: with those at -1.25, the badge covers y from -2.55 to -1.25.
  target.area = kBadgeBelowFeet;
  // It sits on the slot because a drop reports the slot, and from there the bear's controller can
  // be reached. The body gets a TapAnimal that points back to it.
  auto& animal = slot.Add<AnimalAnimationController>();
  animal._skeletonAnimation = body.Add<Skeleton>(kRig, Order::kFriend, bear.colour);
  animal._animationView = body.Add<AnimationView>();
  animal._game27Controller = game;
  animal._audioController = game._audioController;
  // One clip for each thing, in table order, so an iteration's number also picks its clip.
  for (const Thing& thing : kThings) animal._animationClips.emplace_back(kRig, thing.name);
  animal._tap = {kRig, "tap"};
  animal._tapStand = {kRig, "tap-stand"};
  body.Add<TapAnimal>()._animalAnimationController = animal;

  // This list, the animations and the colliders grow together, once a bear, so entry k of all
  // three belongs to the same bear.
  game._slots.push_back(slot);
  game._animalAnimations.push_back(animal);
  // Tall enough for a standing bear.
  game._bearColliders.push_back(body.Add<BoxCollider>(Vec2(2.9f, 4.7f), Vec2(0, 2.8f)));
  return animal;
}

// It waits on the shelf, inactive. Placed, it flies to the bear and fades into the rig's picture.
CommonDraggableElement& AddThing(Game27Controller& game, const Thing& thing,
                                 const std::string& colour, AnimalAnimationController& animal) {
  HorizontalShelf& shelf = *game._horizontalShelf;
  // The picture's name is put together from both tables, as in "game27/red-hat". The items share
  // one starting point until the shelf lays them out.
  auto& item = AddItem(shelf.Object(), Sprite("game27/" + colour + "-" + thing.name),
                       {.position = {0, shelf._paddingTop}});
  // The animal's object is the slot, not the body, so this is the one place where the item fits.
  item.slotObjects = {animal.Object()};
  // Being placed then brings no change of layer after the flight.
  item.putInPlaceSortingLayer = item.movingByScriptSortingLayer;
  item.Object().SetActive(false);

  // A child of the skeleton's object, so it goes where the bear goes. For the red bear, the duck's
  // marker is at x -4.3 - 1.3 = -5.6 and y -1.25 + 1.35 = 0.1.
  SceneObject& marker =
      animal.GetSkeletonAnimation().Object().AddChild(thing.name + "-place", thing.place);
  marker.SetScale(thing.scale);
  marker.SetRotation(thing.turn);
  auto& holder = item.Object().Add<MultipleItemsHolder>();
  holder.rendObjects = {item.spriteRenderer};
  holder.childPositions = {marker};
  // The item ends with the marker's scale and rotation, so a sponge arrives at 0.62 of its size
  // and turned by 10 to match the rig's picture.
  holder.takeFinalRotation = holder.takeFinalScale = holder.fadeAtFinal = true;
  holder.itemFadeTime = 0.1f;
  item.multipleItemsHolder = holder;

  auto& enabler = item.Object().Add<AnimationSlotEnabler>();
  enabler._skeletonAnimation = animal._skeletonAnimation;
  enabler._game27Controller = game;
  enabler._innerItemsFadeDuration = 1.1f;
  enabler._audioController = game._audioController;
  return item;
}

}  // namespace

// Three bears sit in the tub. A bench brings hats, ducks, sponges and towels in their colours.
void BuildScene(Scene& scene) {
  const DragGameKit kit = AddDragGameKit(scene, {.backdrop = "game27/bathroom"});
  AddBathroom(kit.root);

  auto& game = kit.root.Add<Game27Controller>();
  auto& dragAndDrop = kit.AddDragAndDrop<Game27DragAndDrop>();
  dragAndDrop._game27Controller = game;
  dragAndDrop._settings.itemCount = ItemCount::CombinedItems;
  dragAndDrop._settings.touch.rotateToFinalValue = false;
  game._dragAndDropController = dragAndDrop;
  game._hintManager = kit.hints;
  game._finalPopUp = kit.popup;
  // Has to be set before AddShelf, which is passed the component itself, and before AddBear and
  // AddThing, which copy the reference.
  game._audioController = AddSounds(kit.root);
  game._horizontalShelf = AddShelf(kit.items, *game._audioController);
  game._startGameIterationDelay = 0.5f;
  game._delayBeforeFinalCanvas = 2;
  game._delayDuckIdleAnimation = 0.3f;

  // Sized beforehand because the loops go bear by bear while the lists are kept by thing. The
  // result is four iterations of three items, in the order red, yellow, blue.
  game._iterations.resize(std::size(kThings));
  for (const Bear& bear : kBears) {
    AnimalAnimationController& animal = AddBear(game, bear);
    for (std::size_t i = 0; i < std::size(kThings); ++i) {
      game._iterations[i]._commonDraggableElements.push_back(
          AddThing(game, kThings[i], bear.colour, animal));
    }
  }

  // The vectors are copied, so this has to follow the loop that fills _slots. A bear added later
  // would be missing from both copies.
  dragAndDrop.slots = game._slots;
  game.moveSlots = kit.root.Add<MoveSlots>();
  game.moveSlots->_slots = game._slots;
  game.moveSlots->_yPosition = kStandingSlotY;
}

}  // namespace Korrelo::Lumeta::Game27
