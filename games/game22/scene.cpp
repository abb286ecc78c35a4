#include <cmath>

#include "engine/tween/tween.h"
#include "gameplay/drag_drop/child_items_layer_manager.h"
#include "gameplay/kit/drag_game_kit.h"
#include "games/game22/custom_draggable_element.h"
#include "games/game22/game22.h"

namespace Korrelo::Lumeta::Game22 {
namespace {

struct Round {
  Friend who;
  const char* food;
  const char* voice;
  // Degrees, counter-clockwise: how a piece lies on its plate.
  float turn = 0;
};

constexpr Round kRounds[] = {{Friend::Squirrel, "game22/acorn", "game22/sounds/squirrel"},
                             {Friend::Bear, "game22/honey", "game22/sounds/bear"},
                             {Friend::Rabbit, "props/carrot", "sounds/giggle", 58},
                             {Friend::Cat, "game22/fish", "sounds/meow"}};

constexpr std::string_view kGuestRig = "game22/guest";
constexpr const char* kBibs[] = {"bib", "bib-blue", "bib-yellow"};
constexpr int kMostAnimals = std::size(kBibs);
constexpr float kGround = -1.55f;
// Of each animal, from between its feet.
constexpr Vec2 kMouth{0, 2.2f};
constexpr float kPieceScale = 0.82f;
// Where the pieces stand on a plate, from its middle, and how far apart.
constexpr float kPlateFloor = -0.4f;
constexpr float kPieceSpacing = 1.2f;
constexpr float kPlateSpacing = 0.35f;

// The middle of the i-th of `count` things in a row, one unit apart.
float InRow(int i, int count) { return static_cast<float>(2 * i + 1 - count) / 2; }

void AddAnimal(const Game22Controller& game, const Round& round, int index,
               Game22Controller::Iteration& iteration) {
  Skeleton& skeleton =
      AddFriend(game.Object(), round.who, {4.4f * InRow(index, kMostAnimals), kGround},
                /*scale=*/0, Order::kFriend, kGuestRig);
  skeleton.SetAttachment("bib", kBibs[index]);
  SceneObject& object = skeleton.Object();
  object.SetActive(false);
  object.Add<BoxCollider>(Vec2(3.2f, 4.3f), Vec2(0, 2.25f));

  SceneObject& slot = object.AddChild("Mouth", kMouth);
  // Anywhere on the animal, from its feet to its ears.
  slot.Add<DropTarget>().bodies = {object};
  slot.SetActive(false);
  iteration._slots.emplace_back(slot);

  auto& animal = object.Add<AnimalAnimationManager>();
  animal._animalSkeleton = skeleton;
  animal._animationView = object.Add<AnimationView>();
  animal._tapClip = AnimationRef(kGuestRig, "tap");
  animal._eatingClip = AnimationRef(kGuestRig, "eating");
  animal._customSoundManager = game._customSoundManager;
  animal._tapSound = AudioClip(round.voice);
  animal._isSquirrel = round.who == Friend::Squirrel;
  object.Add<AnimalInteraction>()._animalAnimation = animal;
  iteration._animalSkeletonManagers.emplace_back(animal);
}

// How high a piece stands on its plate. One that is turned lies on its side, which is narrower
// than its picture: the leaves of a carrot do not reach down to the plate.
float HeightOf(const Sprite& piece, float turn) {
  constexpr float kSide = 0.4f;
  const Vec2 size = piece.Size() * kPieceScale;
  const float radians = ToRadians(turn);
  return size.y * std::abs(std::cos(radians)) + kSide * size.x * std::abs(std::sin(radians));
}

CommonDraggableElement& AddPlate(const Game22Controller& game, const Round& round, int count) {
  const Sprite piece(round.food);
  // It vanishes as it is handed over, and would take its food along.
  auto& plate =
      AddItem(game._customHorizontalShelf->Object(), "game22/plate-" + std::to_string(count),
              {.position = {0, 0}, .finalScale = 0, .hasShadow = false});
  SceneObject& object = plate.Object();
  object.SetName(piece.Name() + "-" + std::to_string(count));
  object.SetActive(false);
  // Whatever happens to a plate, it stays behind its own food.
  plate.draggingSortingLayer = Game22DragAndDrop::kReturningFood - 2;
  plate.wrongSortingLayer = plate.movingByScriptSortingLayer = plate.draggingSortingLayer - 1;

  auto& food = object.Add<CustomDraggableElement>();
  food._draggableElementID = count;
  food._customSoundManager = game._customSoundManager;
  // Each piece casts a soft shadow on the plate, which lies between the two.
  auto& shadows = object.Add<ChildItemsLayerManager>();
  const float height = HeightOf(piece, round.turn);
  for (int i = 0; i < count; ++i) {
    const float x = kPieceSpacing * InRow(i, count);
    SpriteRenderer& shadow = AddPicture(object, "props/shadow", {x, kPlateFloor}, 0);
    shadow.Object().SetScale({0.6f, 0.8f});
    shadows._childRenderers.emplace_back(shadow);
    shadows.itemLayerDifference.push_back(1);

    SpriteRenderer& morsel = AddPicture(object, piece, {x, kPlateFloor + height / 2},
                                        Game22DragAndDrop::kRestingFood, kPieceScale);
    morsel.Object().SetRotation(round.turn);
    food._draggableElementChildren.emplace_back(morsel);
  }
  return plate;
}

CustomHorizontalShelf& AddTable(SceneObject& items) {
  constexpr float kOutOfSight = -8;
  SceneObject& table = items.AddChild("Table", {0, kOutOfSight});
  auto& shelf = table.Add<CustomHorizontalShelf>();
  shelf._shelf = AddPicture(table, "game22/table", {0, 0}, Order::kShelf);
  shelf._inScreenPos = -4;
  shelf._outOfScreenPos = kOutOfSight;
  shelf._spacing = kPlateSpacing;
  shelf._shuffleObjects = true;
  shelf._paddingTop = 0.1f;
  return shelf;
}

CustomSoundManager& AddSounds(SceneObject& root) {
  auto& sounds = root.Add<CustomSoundManager>();
  sounds._appear = AudioClip("game22/sounds/arrive");
  sounds._eat = AudioClip("game22/sounds/meal");
  sounds._disAppear = AudioClip("game22/sounds/bite");
  sounds._tap = AudioClip("sounds/click");
  return sounds;
}

// The host waits at the end of the cloth, clear of the animals and the plates at every shape of
// screen. When the last guests have gone, he hops into the middle of the clearing.
void AddHost(Game22Controller& game, SceneObject& root) {
  constexpr float kScale = 0.52f;
  constexpr float kHop = 0.5f;
  SceneObject& host =
      AddSpectator(root, Friend::Korrelo, {5.7f, -4.95f}, kScale, Order::kShelf + 1).Object();
  game.GuestsLeaving.Subscribe(host, [&game, &host] {
    if (!game.IsLastIteration()) return;
    host.Run(Tween::Jump(host, {0, kGround}, 1.2f, 2, kHop));
    host.Run(Tween::Scale(host, kScale * 1.6f, kHop));
    Celebrate();
  });
}

// Nothing here is an animal or food: those are for counting.
void AddGlade(SceneObject& root) {
  // The host's blanket, under the feet of whoever stands in the middle.
  AddPicture(root, "game22/rug", {0, kGround + 0.1f}, Order::kFurniture);
  AddAnimatedProp(root, "game22/lantern", {-2.2f, 5.15f}, "twinkle");
  AddAnimatedProp(root, "game22/chimes", {2.2f, 5.15f}, "chime");
  // At the feet of the two trees, where a screen wider than 4:3 shows them whole.
  AddProp<SqueezeObject>(root, "game22/toadstools", {-7.92f, -2.1f}, "boing");
  AddProp<JumpingObject>(root, "game22/basket", {7.92f, -2}, "rustle");
}

}  // namespace

// A picnic in the autumn wood. Squirrels, bears, rabbits and cats come in turn.
void BuildScene(Scene& scene) {
  const DragGameKit kit = AddDragGameKit(scene, {.backdrop = "game22/glade"});
  AddGlade(kit.root);

  auto& game = kit.root.Add<Game22Controller>();
  auto& dragAndDrop = kit.AddDragAndDrop<Game22DragAndDrop>();
  dragAndDrop._game22Controller = game;
  dragAndDrop._settings.installationCheck = InstallationCheck::OnTouchRelease;
  // A plate grows a little when it is picked up, and shrinks away as soon as it is handed over,
  // without a bounce.
  dragAndDrop._settings.touch.scaleToFinalValue = false;
  dragAndDrop._settings.putInPlace.scaleWhenFinalPositionReached = false;
  dragAndDrop._settings.putInPlace.scaling.useIntermediateScale = false;
  // The food leaves the plate as it is handed over, and flies on while the plate shrinks away.
  dragAndDrop.CorrectDrop.Subscribe(game, [&game](auto& plate, auto&) {
    for (const auto& piece :
         plate.Object().template Require<CustomDraggableElement>().DraggableElementChildren()) {
      piece->Object().SetParent(game.Object());
    }
  });

  game._dragAndDropController = dragAndDrop;
  game._hintManager = kit.hints;
  game._finalPopUp = kit.popup;
  game._customSoundManager = AddSounds(kit.root);
  game._customHorizontalShelf = AddTable(kit.items);
  game._topPosition = kit.root.AddChild("Top", {0, 2.6f});
  game._topPosition->SetScale(0);
  game._singlePosition = {{0, kGround}};
  game._twoPositions = {{-2.5f, kGround}, {2.5f, kGround}};

  AddHost(game, kit.root);

  for (const Round& round : kRounds) {
    auto& iteration = game._iterations.emplace_back();
    for (int i = 0; i < kMostAnimals; ++i) {
      AddAnimal(game, round, i, iteration);
      iteration._draggableElements.emplace_back(AddPlate(game, round, i + 1));
    }
  }
  // Every round has a plate of each size, so this puts every row in the middle of the cloth, and a
  // little to the left, clear of the host.
  float row = kPlateSpacing * (kMostAnimals - 1);
  for (const auto& plate : game._iterations.front()._draggableElements) {
    row += plate->Object().Require<SpriteRenderer>().GetSprite().Size().x;
  }
  constexpr float kRoomForTheHost = 2.2f;
  game._customHorizontalShelf->_paddingLeft =
      (game._customHorizontalShelf->_shelf->GetSprite().Size().x - row) / 2 - kRoomForTheHost / 2;
}

}  // namespace Korrelo::Lumeta::Game22
