#include "gameplay/kit/drag_game_kit.h"
#include "games/game22/custom_draggable_element.h"
#include "games/game22/game22.h"

namespace Korrelo::Lumeta::Game22 {
namespace {

struct Round {
  Friend who;
  const char* food;
  const char* voice;
};

constexpr Round kRounds[] = {{Friend::Squirrel, "game22/acorn", "game22/sounds/squirrel"},
                             {Friend::Bear, "game22/honey", "game22/sounds/bear"},
                             {Friend::Rabbit, "props/carrot", "sounds/giggle"},
                             {Friend::Cat, "game22/fish", "sounds/meow"}};

constexpr std::string_view kGuestRig = "game22/guest";
constexpr const char* kBibs[] = {"bib", "bib-blue", "bib-yellow"};
constexpr int kMostAnimals = std::size(kBibs);
constexpr float kGround = -1.55f;
// Of each animal, from between its feet.
constexpr Vec2 kMouth{0, 2.2f};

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

CommonDraggableElement& AddPlate(const Game22Controller& game, const Sprite& piece, int count) {
  auto& plate = AddItem(game._customHorizontalShelf->Object(), "game22/plate",
                        {.position = {0, 0}, .hasShadow = false});
  SceneObject& object = plate.Object();
  object.SetName(piece.Name() + "-" + std::to_string(count));
  object.SetActive(false);
  // Whatever happens to a plate, it stays behind its own food.
  plate.draggingSortingLayer = Game22DragAndDrop::kReturningFood - 1;
  plate.wrongSortingLayer = plate.movingByScriptSortingLayer = plate.draggingSortingLayer - 1;

  auto& food = object.Add<CustomDraggableElement>();
  food._draggableElementID = count;
  food._customSoundManager = game._customSoundManager;
  for (int i = 0; i < count; ++i) {
    const Vec2 place(1.2f * InRow(i, count), 0.14f);
    food._draggableElementChildren.emplace_back(
        AddPicture(object, piece, place, Game22DragAndDrop::kRestingFood, 0.82f));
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
  shelf._paddingLeft = 0.55f;
  shelf._spacing = 0.3f;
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

// Nothing here is an animal or food: those are for counting.
void AddGlade(SceneObject& root) {
  AddAnimatedProp(root, "game22/lantern", {-2.2f, 5.15f}, "twinkle");
  AddAnimatedProp(root, "game22/chimes", {2.2f, 5.15f}, "chime");
  AddProp<SqueezeObject>(root, "game22/toadstools", {-8.5f, -2.1f}, "boing");
  AddProp<JumpingObject>(root, "game22/basket", {8.5f, -2}, "rustle");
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
  // A bounce of the plate would jog the food that is flying off it.
  dragAndDrop._settings.putInPlace.scaling.useIntermediateScale = false;
  // Anywhere on an animal, from its feet to its ears.
  dragAndDrop._settings.onMouseReleaseFactor = 2.9f;
  // The plate has done its work once the food is off it.
  dragAndDrop.CorrectDrop.Subscribe(game, [](auto& plate, auto&) { plate.Fade(0, 0.3f); });

  game._dragAndDropController = dragAndDrop;
  game._hintManager = kit.hints;
  game._finalPopUp = kit.popup;
  game._customSoundManager = AddSounds(kit.root);
  game._customHorizontalShelf = AddTable(kit.items);
  game._topPosition = kit.root.AddChild("Top", {0, 2.6f});
  game._singlePosition = {{0, kGround}};
  game._twoPositions = {{-2.5f, kGround}, {2.5f, kGround}};

  for (const Round& round : kRounds) {
    auto& iteration = game._iterations.emplace_back();
    for (int i = 0; i < kMostAnimals; ++i) {
      AddAnimal(game, round, i, iteration);
      iteration._draggableElements.emplace_back(AddPlate(game, round.food, i + 1));
    }
  }
}

}  // namespace Korrelo::Lumeta::Game22
