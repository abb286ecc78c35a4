/*
 * Builds a sorting game on the shared runner kit. The kit comes first, since its root carries the
 * scenery, boxes and spawn points, and its spawner and post actions are set up last.
 */
#include "gameplay/kit/runner_kit.h"
#include "games/game01/toss_action.h"

namespace Korrelo::Lumeta::Game01 {
namespace {

void AddBox(SceneObject& root, const std::string& color, Vec2 position) {
  SceneObject& box = root.AddChild(color + "-box", position);
  // Back and front are separate pictures in different orders, which leaves room for a toy between
  // them.
  AddPicture(box, "game01/box-" + color + "-back", {0, 0}, Order::kPlace);
  AddPicture(box, "game01/box-" + color + "-front", {0, 0}, Order::kFront);
  // One point for each of the colour's three toys, the middle one highest, so a change in the
  // number of toys belongs here too.
  AddStickPoints(box.Add<Slot>(color), {{0, 1.05f}, {-0.62f, 0.55f}, {0.62f, 0.5f}});
}

void AddPlayroom(SceneObject& root) {
  AddSpectator(root, Friend::Bear, {-5.6f, -1.9f}, 0.85f);
  AddAnimatedProp(root, "game01/mobile", {1.4f, 5.4f}, "chime");
  auto& picture = AddProp<MovingRotatingObject>(root, "game01/rainbow", {5.2f, 3.3f}, "knock");
  picture.rotationAxisCenter = {0, 0.9f};
  picture.zRotation = 14;
}

}  // namespace

// Nine toys lie about the playroom; each goes into the box of its colour, which has its badge too.
void BuildScene(Scene& scene) {
  const RunnerKit kit = AddRunnerKit(
      scene, {.backdrop = "game01/playroom",
              .items = {"game01/red-ball", "game01/red-drum", "game01/red-rocket",
                        "game01/yellow-duck", "game01/yellow-top", "game01/yellow-plane",
                        "game01/blue-train", "game01/blue-whale", "game01/blue-robot"}});
  AddPlayroom(kit.root);
  AddBox(kit.root, "red", {-2.1f, -0.6f});
  AddBox(kit.root, "yellow", {1.5f, -0.6f});
  AddBox(kit.root, "blue", {5.1f, -0.6f});
  AddSpawnpoints(kit.root, {{-3.9f, -3.35f}, {-1, -3.45f}, {1.9f, -3.45f}, {4.8f, -3.35f}});

  kit.spawner.Add<SinglePoolGenerator>().isRandom = true;
  kit.spawner.Add<ScalePopSpawnBehaviour>();
  kit.spawner.Add<CascadeBasedSpawner>();
  // A drop ends in this game's own toss, which also changes the toy's drawing order.
  kit.postActions.UseCustomAction<Gameplay::PostActions::CUSTOM_GAME1_Action>();
}

}  // namespace Korrelo::Lumeta::Game01
