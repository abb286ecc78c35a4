#include "gameplay/kit/runner_kit.h"
#include "games/game08/roll_action.h"
#include "games/game08/slot_helpers.h"
#include "games/game08/toy_spawn_behaviour.h"

namespace Korrelo::Lumeta::Game08 {
namespace {

constexpr float kShelfLeft = -4.75f;
constexpr float kEntranceX = 3.15f;
constexpr float kFloorY = -3.7f;

// A shelf that fills from the left, with the shape of a toy at each of its places. A shape that
// is drawn as a place of its own (a ball with its seams, which any ball may take) is shown as it
// is; a toy's picture is shown as its shadow.
Slot& AddRow(SceneObject& root, const std::string& kind, float y, float spacing,
             const std::vector<Sprite>& shapes, bool drawnPlaces = false) {
  SceneObject& places = root.AddChild(kind + "-places");
  for (const Sprite& shape : shapes) {
    const Vec2 position{kShelfLeft + spacing * (places.ChildCount() + 0.5f), y};
    SceneObject& place = places.AddChild("Place", position);
    if (drawnPlaces) {
      AddPicture(place, shape, {0, 0}, Order::kPlace);
    } else {
      AddSilhouette(place, shape, {0, 0});
    }
  }
  SceneObject& row = root.AddChild(kind + "-row", {kEntranceX, y});
  row.Add<QueuedStickPointsSearcher>().stickPointsParent = places;
  row.Add<SlidingSlot>().length = kEntranceX - kShelfLeft;
  // The whole board, from its left end to where the toys roll in, as high as its shapes. The slot
  // itself slides along under a held toy.
  float height = 0;
  for (const Sprite& shape : shapes) height = std::max(height, shape.Size().y);
  auto& board = row.Add<DropTarget>();
  board.bodies = {places};
  board.area = Rect{{kShelfLeft, y - height / 2}, {kEntranceX, y + height / 2}};
  return row.Add<Slot>(kind);
}

SceneObject& PlaceIn(const Slot& row, int index) {
  return row.Object().Require<StickPointsSearcher>().stickPointsParent->Child(index);
}

void AddToyShop(SceneObject& root) {
  AddSpectator(root, Friend::Korrelo, {5.2f, -2.6f}, 0.66f);
  AddAnimatedProp(root, "game08/jack", {-6.15f, -2.6f}, "jack");
  AddAnimatedProp(root, "game08/airship", {5.75f, 3.1f}, "propeller");
}

}  // namespace

// Ten toys tumble off the shelves of a toy shop, five at a time; each rolls back into its row.
void BuildScene(Scene& scene) {
  const RunnerKit kit = AddRunnerKit(
      scene,
      {.backdrop = "game08/toy-shop",
       .items = {"game08/ball-red", "game08/ball-yellow", "game08/ball-blue", "game08/ball-green",
                 "game08/car-red", "game08/car-yellow", "game08/car-blue", "game08/train-red",
                 "game08/wagon-blue", "game08/wagon-green"},
       .tuneItem = [](Draggable& toy) {
         toy.draggableAnimationHandler.returnToPointAnimation =
             DraggableAnimationHandler::MoveAnimation::Arc;
         toy.draggableAnimationHandler.moveAnimationTime = 0.65f;
       }});
  AddToyShop(kit.root);
  // Each row stands a little behind the front edge of its board.
  const Slot& balls = AddRow(kit.root, "ball", 3.36f, 1.72f,
                             std::vector<Sprite>(4, "game08/ball-place"), /*drawnPlaces=*/true);
  const Slot& cars = AddRow(kit.root, "car", 1.21f, 2.3f, std::vector<Sprite>(3, "game08/car-red"));
  const Slot& train = AddRow(kit.root, "train", -0.94f, 2.2f,
                             {"game08/train-red", "game08/wagon-blue", "game08/wagon-green"});
  train.Object().Add<QueuedSlotNameChanger>().slotNames = {"wagon", "train"};
  AddSpawnpoints(
      kit.root,
      {{-5.3f, kFloorY}, {-2.85f, kFloorY}, {-0.4f, kFloorY}, {2.05f, kFloorY}, {4.5f, kFloorY}});

  // By colour, so that the engine is on its shelf before the wagons come.
  auto& pool = kit.spawner.Add<GroupedPoolGenerator>();
  pool.customCategories = {"train", "wagon", "car", "ball"};
  pool.groupNames = {"red", "yellow", "blue", "green"};
  // In the pool's order: each toy is first seen in a place that it fits.
  kit.spawner.Add<GAME8_SpawnBehaviour>().orderedInitialSpawnpoints = {
      PlaceIn(balls, 0), PlaceIn(cars, 0), PlaceIn(train, 0), PlaceIn(balls, 1), PlaceIn(cars, 1),
      PlaceIn(balls, 2), PlaceIn(cars, 2), PlaceIn(train, 1), PlaceIn(balls, 3), PlaceIn(train, 2)};
  auto& spawner = kit.spawner.Add<TurnBasedSpawner>();
  spawner.timeBeforeNextSpawning = 1.4f;
  spawner.nextObjectSpawnDelay = 0.35f;
  spawner.objectsSpawnedEventDelay = 1;  // Until they have left the shelves.
  kit.postActions.UseCustomAction<Gameplay::PostActions::CUSTOM_GAME8_Action>();
}

}  // namespace Korrelo::Lumeta::Game08
