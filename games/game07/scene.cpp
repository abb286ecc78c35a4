#include "gameplay/living/living_things.h"
#include "games/game07/column.h"
#include "games/game07/shaft.h"

namespace Korrelo::Lumeta::Game07 {
namespace {

// Where the lift shaft stands on a 4:3 screen; it keeps to the right edge of wider ones.
constexpr float kShaft = 5.9f;

void AddBathroom(const RunnerKit& kit) {
  AddAnimatedProp(kit.root, "game07/shower", {-4.2f, 4.15f}, "shower");
  AddLivingThing(kit, "game07/duck", {-3.9f, 2.55f});
  AddLivingThing(kit, "game07/toothbrush", {-1.3f, 2.8f});
  AddLivingThing(kit, "game07/towel", {1.6f, 3.2f});
  AddLivingThing(kit, "game07/soap", {3.2f, 1.81f});
}

void AddKitchen(const RunnerKit& kit) {
  AddSpectator(kit.root, Friend::Cat, {-6.05f, -4.5f}, 0.66f, Order::kFriend, "game07/cook");
  auto& oven = AddProp<SpriteChangingObject>(kit.root, "game07/oven", {-3.3f, -3.8f}, "bell");
  oven.spriteToChange = "game07/oven-lit";
  AddLivingThing(kit, "game07/saucepan", {-3.3f, -1.85f});
  AddLivingThing(kit, "game07/toaster", {-1, -1.85f});
  AddLivingThing(kit, "game07/cup", {1.2f, -1.2f});
  AddLivingThing(kit, "game07/teapot", {3.2f, -2.3f});
}

}  // namespace

// A house is cut open, with the bathroom above the kitchen. Eight things come down its lift shaft,
// and each comes alive in its place.
void BuildScene(Scene& scene) {
  const RunnerKit kit = AddRunnerKit(scene, {.backdrop = "game07/house"});
  AddBathroom(kit);
  AddKitchen(kit);

  SceneObject& shaft = kit.root.AddChild("Shaft", {kShaft, 0});
  shaft.Add<Shaft>()._picture = AddPicture(shaft, "kit/shelf", {0.54f, 0}, Order::kShelf);
  AddSpawnpoints(shaft, {{0, 3.45f}, {0, 1.15f}, {0, -1.15f}, {0, -3.45f}});

  kit.spawner.Add<SinglePoolGenerator>();
  kit.spawner.Add<GAME7_SpawnBehaviour>().initialSpawnpoint = shaft.AddChild("Entry", {0, 7});
  kit.spawner.Add<CascadeBasedSpawner>();
  kit.postActions.UseCustomAction<Gameplay::PostActions::CUSTOM_GAME7_Action>();
}

}  // namespace Korrelo::Lumeta::Game07
