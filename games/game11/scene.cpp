/*
 * Lays out the sitting room and wires up the runner. One table of things supplies the items, their
 * slots and their silhouettes, so these cannot drift apart. The same cupboard goes to the pool
 * generator, which sends the items in, and to the spawn behaviour, which tosses them out. The
 * generator also starts the spawner, once its opening flight is over.
 */
#include "gameplay/kit/runner_kit.h"
#include "gameplay/runner/start_delays.h"
#include "games/game11/animated_pool_generator.h"

namespace Korrelo::Lumeta::Game11 {
namespace {

struct Thing {
  // Gives the item its picture and, through the sprite's Name(), its slot a name.
  const char* sprite;
  // Both where the item is shown before the flight and where it has to be put back.
  Vec2 place;
};

constexpr Thing kThings[] = {
    {"game11/cushion", {-3.85f, -0.45f}}, {"game11/teapot", {-1.05f, -0.2f}},
    {"game11/radio", {1.5f, 0.65f}},      {"game11/flowers", {3.7f, 0.8f}},
    {"game11/picture", {-3.85f, 2.85f}},  {"game11/clock", {-1.2f, 2.85f}},
    {"game11/books", {1.5f, 3.3f}},       {"game11/boat", {3.7f, 3.4f}},
};
constexpr float kRugY = -3.6f;

TableContainer AddCompartment(SceneObject& cupboard, const std::string& side, float x) {
  TableContainer compartment;
  compartment.openedSprite = Sprite("game11/" + side + "-door-open");
  compartment.closedSprite = Sprite("game11/" + side + "-door-closed");
  compartment.transform = cupboard.AddChild(side + "-door", {x, 0});
  // The renderer has to be on this very object, since TableContainer looks for it there. The door
  // starts closed because nothing sets its sprite until the first Open, and is drawn one step in
  // front of the cupboard.
  compartment.transform->Add<SpriteRenderer>(compartment.closedSprite, Order::kFurniture + 1);
  return compartment;
}

TableController& AddCupboard(SceneObject& root, Vec2 position) {
  SceneObject& cupboard = AddPicture(root, "game11/cupboard", position, Order::kFurniture).Object();
  auto& table = cupboard.Add<TableController>();
  // The generator fills the shelves in this order, the left one first, and needs both.
  table.shelves = {AddCompartment(cupboard, "left", -1), AddCompartment(cupboard, "right", 1)};
  return table;
}

void AddSittingRoom(SceneObject& root) {
  // Shares its x with the cushion's place, so the two have to be moved together.
  AddPicture(root, "game11/armchair", {-3.85f, -0.7f}, Order::kFurniture);
  AddSpectator(root, Friend::Squirrel, {5.45f, -4.5f}, 0.64f);
  AddAnimatedProp(root, "game11/canary", {6.1f, 2.2f}, "tweet");
  AddProp<SpriteChangingObject>(root, "game11/lamp-on", {-6.3f, -0.15f}, "switch").spriteToChange =
      "game11/lamp-off";
}

}  // namespace

// Eight things fly from their places in the sitting room into the cupboard. They hop out again onto
// the rug, and each goes back to the shape that it left.
void BuildScene(Scene& scene) {
  RunnerOptions options{.backdrop = "game11/sitting-room"};
  // The list has to be complete before AddRunnerKit, which is given the options below.
  for (const Thing& thing : kThings) options.items.emplace_back(thing.sprite);
  options.tuneItem = [](Draggable& item) {
    item.draggableAnimationHandler.moveAnimationTime = 0.65f;
  };
  const RunnerKit kit = AddRunnerKit(scene, options);
  AddSittingRoom(kit.root);
  TableController& cupboard = AddCupboard(kit.root, {2.6f, -1.4f});
  for (const auto& [sprite, place] : kThings) {
    const std::string name = Sprite(sprite).Name();
    SceneObject& slot = kit.root.AddChild(name + "-place", place);
    // The generator compares this name with an item's correctSlotName to find where to show it.
    slot.Add<Slot>(name);
    AddSilhouette(slot, sprite, {0, 0});
  }
  // Three spots on one line, 2.6 units apart.
  AddSpawnpoints(kit.root, {{-3.6f, kRugY}, {-1, kRugY}, {1.6f, kRugY}});

  kit.spawner.Add<AnimatedSinglePoolGenerator>().tableController = cupboard;
  kit.spawner.Add<GAME11_SpawnBehaviour>().table = cupboard;
  auto& spawner = kit.spawner.Add<CascadeBasedSpawner>();
  // Otherwise the spawner could offer items that are still on show or in flight; AnimationRoutine
  // calls SearchDraggables when they are in.
  spawner.startOnAwake = false;
  spawner.timeBeforeNextSpawning = 0.5f;
  kit.root.Add<DelayBeforeStart>()._objectSpawner = kit.spawner;
  kit.postActions.postActionType = PostActionType::JumpToDestination;
}

}  // namespace Korrelo::Lumeta::Game11
