#include "app/shuffle/shuffle.h"
#include "gameplay/kit/drag_game_kit.h"
#include "games/game30/game30.h"

namespace Korrelo::Lumeta::Game30 {
namespace {

// Where the groups of one, two and three stand, each on its rug.
constexpr Vec2 kBlankets[] = {{-5.65f, -1.15f}, {-1.75f, -1.15f}, {4, -1.15f}};
// A bowl is served on the front of its rug, at its feet.
constexpr Vec2 kServing{0, -0.7f};
constexpr float kServingScale = 0.75f;
constexpr float kAnimalScale = 0.57f;
constexpr float kAnimalSpacing = 1.68f;
constexpr float kAnimalHeight = 3.2f;
constexpr float kBowlY = -3.55f;
// Under the bowls' feet, so that a bowl at rest stands on its shadow.
constexpr float kShadowY = kBowlY - 1.1f;
// The bowls bob up by a tenth of this, and come down onto their shadows again.
constexpr float kFloatingHeight = 1;

struct Guests {
  // Those of each group, by its number: a family to each rug.
  std::array<Friend, 3> kinds;
  std::string rig;
  std::string food;
  // Every group of the sitting answers a tap with it. The tap is a hop, which any friend makes.
  std::string voice;
  std::string munching;
};

const Guests kSittings[] = {
    {{Friend::Bear, Friend::Squirrel, Friend::Rabbit},
     "game30/rabbit",
     "game30/carrots",
     "game30/sounds/hop",
     "game30/sounds/crunch"},
    {{Friend::Cat, Friend::Bear, Friend::Cat},
     "game30/cat",
     "game30/fish",
     "game30/sounds/hop",
     "game30/sounds/nibble"},
};

void AddFarm(SceneObject& root) {
  AddSpectator(root, Friend::Korrelo, {-5.9f, -5}, 0.56f);
  AddAnimatedProp(root, "game30/windmill", {0.72f, 1.75f}, "windmill");
  AddAnimatedProp(root, "props/sun", {6.2f, 4.55f}, "twinkle", Order::kProp, 0.6f);
  AddAnimatedProp(root, "props/butterfly", {-3.8f, 4.2f}, "chime", Order::kProp, 0.7f);
}

// The animals have no size until their sitting begins.
Game30SkeletonGroup AddGroup(SceneObject& root, const Guests& guests, int count, Vec2 position) {
  const Friend who = guests.kinds.at(count - 1);
  SceneObject& object =
      root.AddChild(std::string(SkinOf(who)) + "s-" + std::to_string(count), position);
  object.Add<BoxCollider>(Vec2(kAnimalSpacing * count + 0.4f, kAnimalHeight),
                          Vec2(0, kAnimalHeight / 2));

  Game30SkeletonGroup group;
  group._button = object.Add<ColliderButtonController>();
  group._funSound = AudioClip("game30/sounds/hooray");
  group._eatSound = AudioClip(guests.munching);
  for (int i = 0; i < count; ++i) {
    const Vec2 place((i - (count - 1) / 2.0f) * kAnimalSpacing, 0);
    // Each one's tail lies behind its neighbour.
    group._skeletons.push_back(AddFriend(object, who, place, 0, Order::kFriend + i, guests.rig));
    group.initScaleValue.push_back(kAnimalScale);
  }
  return group;
}

Game30IterationObject AddSitting(const DragGameKit& kit, Game30Controller& game,
                                 const Guests& guests,
                                 const std::vector<Ref<SceneObject>>& servings) {
  Game30IterationObject sitting{._tapSound = AudioClip(guests.voice)};
  SceneObject& bowls = kit.items.AddChild("Bowls", {0, kBowlY - kFloatingHeight});
  std::array columns{-2.6f, 1.2f, 5.0f};
  ListExtension::Shuffle(columns);

  for (int k = 0; k < std::ssize(kBlankets); ++k) {
    auto& item = AddItem(bowls, Sprite(guests.food + "-" + std::to_string(k + 1)),
                         {.position = {columns.at(k), kFloatingHeight}, .hasShadow = false});
    item.Object().SetScale(0);
    // Even without a size it would take the touches that land within its margin.
    item.SetTouchable(false);
    SpriteRenderer& shadow =
        AddPicture(kit.root, "game30/bowl-shadow", {columns[k], kShadowY}, Order::kPlace, 0);
    shadow.SetAlpha(0);
    auto& floater = item.Object().Add<Game30ItemFloatingAnimation>();
    floater.shadow = shadow.Object();

    game._floatingItems.push_back(floater);
    sitting.items.push_back(item);
    sitting._itemShadows.push_back(shadow);
    sitting.initItemsScale.emplace_back(1, 1);
    sitting.skeletonGroups.push_back(AddGroup(kit.root, guests, k + 1, kBlankets[k]));
    // The animals on the blanket are as much the place as the blanket is.
    game._game30DragAndDrop->slots.at(k)->Require<DropTarget>().bodies.emplace_back(
        sitting.skeletonGroups.back()._button->Object());
  }
  PairWithSlots(sitting.items, game._game30DragAndDrop->slots, FinalPose::Own);
  for (int k = 0; k < std::ssize(kBlankets); ++k) sitting.items[k]->finalTransform = servings[k];
  return sitting;
}

}  // namespace

// Rabbits and cats take turns on three picnic blankets; each group gets the bowl of its number.
void BuildScene(Scene& scene) {
  const DragGameKit kit = AddDragGameKit(scene, {.backdrop = "game30/farm"});
  AddFarm(kit.root);

  auto& game = kit.root.Add<Game30Controller>();
  auto& dragAndDrop = kit.AddDragAndDrop<Game30DragAndDrop>();
  dragAndDrop._game30Controller = game;
  // A bowl that has arrived shrinks away instead.
  dragAndDrop._settings.putInPlace.scaleWhenFinalPositionReached = false;
  game._game30DragAndDrop = dragAndDrop;
  game._hintManager = kit.hints;
  game._finalPopUp = kit.popup;
  game._animalDisapppearSound = AudioClip("game30/sounds/poof");

  std::vector<Ref<SceneObject>> servings;
  for (const Vec2& blanket : kBlankets) {
    const std::string count = std::to_string(dragAndDrop.slots.size() + 1);
    SpriteRenderer& mat = AddPicture(kit.root, "game30/mat-" + count, blanket, Order::kFurniture);
    SceneObject& slot = kit.root.AddChild("slot-" + count, blanket + Vec2(0, 1.7f));
    slot.Add<DropTarget>().bodies = {mat.Object()};
    dragAndDrop.slots.push_back(slot);
    SceneObject& serving = kit.root.AddChild("serving-" + count, blanket + kServing);
    serving.SetScale(kServingScale);
    servings.emplace_back(serving);
  }
  for (std::size_t i = 0; i < std::size(kSittings); ++i) {
    game.game30IterationObjects[i] = AddSitting(kit, game, kSittings[i], servings);
  }
}

}  // namespace Korrelo::Lumeta::Game30
