/*
 * Builds the bedroom on the runner kit: the backdrop first, then the scenery, the eight things
 * with their places and the spawn points. The components added last choose how things are pooled,
 * brought in and spawned, and what follows a correct drop. AddRunnerKit has to come first, because
 * all the other calls work on what it returns.
 */
#include "gameplay/living/living_things.h"
#include "games/game13/bedroom_action.h"

namespace Korrelo::Lumeta::Game13 {
namespace {

void AddBedroom(SceneObject& root) {
  AddSpectator(root, Friend::Korrelo, {2.25f, -2.05f}, 0.72f, Order::kFriend, "game13/sleeper");
  AddAnimatedProp(root, "game13/moon", {1.9f, 3.15f}, "yawn");
  AddAnimatedProp(root, "game13/mouse", {-6.1f, -2.1f}, "squeak");
}

}  // namespace

// It is bedtime. Eight things come to the rug; each comes alive on its outline.
void BuildScene(Scene& scene) {
  const RunnerKit kit = AddRunnerKit(scene, {.backdrop = "game13/bedroom"});
  AddBedroom(kit.root);
  AddLivingThing(kit, "game13/lamp", {-5.75f, 1.1f});
  AddLivingThing(kit, "game13/pillow", {-3.05f, 0.85f});
  AddLivingThing(kit, "game13/teddy", {-0.65f, 1.1f});
  AddLivingThing(kit, "game13/alarm", {-3.3f, 3.55f});
  AddLivingThing(kit, "game13/book", {-1.15f, 3.4f});
  AddLivingThing(kit, "game13/slippers", {-3.1f, -1.7f});
  AddLivingThing(kit, "game13/pyjamas", {5.35f, 2.3f});
  AddLivingThing(kit, "game13/horse", {5.6f, -0.95f});
  AddSpawnpoints(kit.root, {{-4.65f, -3.55f}, {-1.55f, -3.55f}, {1.55f, -3.55f}, {4.65f, -3.55f}});

  kit.spawner.Add<SinglePoolGenerator>();
  // Both entries lie at y = -7, below the spawn points at y = -3.55, one on each side of the
  // middle.
  kit.spawner.Add<MoveFromSidesSpawnBehaviour>().initialSpawnpoints = {
      kit.root.AddChild("Entry", {-4, -7}), kit.root.AddChild("Entry", {4, -7})};
  kit.spawner.Add<CascadeBasedSpawner>();
  kit.postActions.UseCustomAction<Gameplay::PostActions::CUSTOM_GAME13_Action>();
}

}  // namespace Korrelo::Lumeta::Game13
