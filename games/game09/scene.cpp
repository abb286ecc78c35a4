#include "gameplay/kit/runner_kit.h"
#include "games/game09/fridge_controller.h"
#include "games/game09/stow_action.h"

namespace Korrelo::Lumeta::Game09 {
namespace {

using Gameplay::PostActions::CUSTOM_GAME9_Action;

// Each begins with the name of its shelf.
constexpr const char* kFoods[] = {"dairy-milk",   "dairy-cheese",    "dairy-yoghurt",
                                  "sweet-cake",   "sweet-ice-cream", "sweet-jelly",
                                  "fresh-carrot", "fresh-broccoli",  "fresh-tomato"};
constexpr int kDoorOrder = CUSTOM_GAME9_Action::kOrderInFridge + 2;
constexpr float kTableY = -1.85f;

std::vector<Sprite> FoodPictures(const std::string& prefix) {
  std::vector<Sprite> pictures;
  for (const char* food : kFoods) pictures.emplace_back("game09/" + prefix + food);
  return pictures;
}

void AddShelf(FridgeController& fridge, const std::string& kind, float y) {
  SceneObject& body = fridge.Object();
  auto& slot = body.AddChild(kind + "-shelf", {0, y}).Add<Slot>(kind);
  AddStickPoints(slot, {{-1.52f, -0.05f}, {0, -0.05f}, {1.52f, -0.05f}});

  SceneObject& preview = body.AddChild(kind + "-preview", {0, y});
  fridge.overlaySpriteRenderers.emplace_back(preview.Add<SpriteRenderer>(Sprite(), kDoorOrder + 1));
  auto& previewer = preview.Add<ObjectPreviewer>();
  previewer.slotTarget = slot;
  previewer._loader = body.Require<Game9Loader>();
  // The food's picture on the door shows where it goes.
  slot.Object().Add<DropTarget>().bodies = {preview};
}

void AddFridge(SceneObject& root, Vec2 position) {
  SceneObject& body = AddPicture(root, "game09/fridge", position, Order::kFurniture).Object();
  body.Add<Game9Loader>().GameSprites = FoodPictures("p-");
  auto& fridge = body.Add<FridgeController>();
  fridge.closedDoor = "game09/door-closed";
  fridge.openedDoor = "game09/door-open";
  fridge.doorSpriteRenderer = AddPicture(body, fridge.closedDoor, {0, 0}, kDoorOrder);
  fridge.doorSpriteRenderer->Object().SetName("Door");
  AddShelf(fridge, "dairy", 2.45f);
  AddShelf(fridge, "sweet", 0);
  AddShelf(fridge, "fresh", -2.45f);
}

void AddKitchen(SceneObject& root) {
  AddSpectator(root, Friend::Cat, {4.1f, -3.05f}, 0.98f);
  AddPicture(root, "game09/table", {4.1f, -2.7f}, Order::kShelf);
  AddAnimatedProp(root, "game09/toaster", {5.2f, 2.6f}, "toaster");
  auto& pan = AddProp<MovingRotatingObject>(root, "game09/pan", {1.5f, 2.75f}, "pan");
  pan.rotationAxisCenter = {0, 1.05f};
  pan.zRotation = 20;
}

}  // namespace

// The shopping comes onto the kitchen table, three foods at a time; each goes to its picture on the
// door of the fridge, and hops onto the shelf behind it.
void BuildScene(Scene& scene) {
  const RunnerKit kit =
      AddRunnerKit(scene, {.backdrop = "game09/kitchen", .items = FoodPictures(""), .reach = 2});
  AddKitchen(kit.root);
  AddFridge(kit.root, {-2.5f, 0});
  AddSpawnpoints(kit.root, {{2.2f, kTableY}, {4.1f, kTableY}, {6, kTableY}});

  // One food for each shelf, so that each has its picture on the door.
  auto& pool = kit.spawner.Add<SinglePoolGenerator>();
  pool.isRandom = pool.isUniqueCategories = true;
  kit.spawner.Add<ScalePopSpawnBehaviour>();
  kit.spawner.Add<TurnBasedSpawner>().timeBeforeNextSpawning = 1.5f;
  kit.postActions.UseCustomAction<CUSTOM_GAME9_Action>();
}

}  // namespace Korrelo::Lumeta::Game09
