#include "gameplay/kit/runner_kit.h"
#include "gameplay/props/rotating_spoons.h"
#include "games/game14/meal_action.h"
#include "games/game14/skeleton_animator_controller.h"
#include "games/game14/thought_manager.h"

namespace Korrelo::Lumeta::Game14 {
namespace {

constexpr int kTableOrder = Order::kFriend + 1;
constexpr float kTrayY = -3.4f;

// It grows out of its friend's head, at `position`.
void AddThought(SceneObject& seat, const std::string& name, Slot& plate, Vec2 position) {
  SceneObject& bubble =
      AddPicture(seat, "game14/thought-" + name, position, Order::kPlace).Object();
  bubble.SetScale(0);
  bubble.Add<ClipPlayer>().clips = {
      {"Pop", 0.45f, [](SceneObject& it, float t) { it.SetScale(Evaluate(Ease::OutBack, t)); }},
      {"Hide", 0.3f, [](SceneObject& it, float t) { it.SetScale(1 - Evaluate(Ease::InBack, t)); }}};

  auto& thought = bubble.Add<ThoughtManager>();
  thought.connectedSlot = plate;
  thought.foodPreview = AddPicture(bubble, Sprite(), {0.1f, 1.85f}, Order::kPlace + 1, 0.74f);
  thought.foodPreview->Object().SetName("wish");
}

// A friend with a plate and a thought bubble of one colour. The foods bear the friend's name.
void AddSeat(SceneObject& root, Friend who, float x) {
  const std::string name(SkinOf(who));
  SceneObject& seat = root.AddChild(name + "-seat", {x, 0});

  // The slot lies between the plate and the friend. A drop on either, or on the thought, counts.
  auto& plate = seat.AddChild(name + "-slot", {0, -0.6f}).Add<Slot>(name);
  plate.Object().Add<DropTarget>().bodies = {seat};
  constexpr Vec2 kOnPlate{0, -0.95f};
  AddStickPoints(plate, {kOnPlate, kOnPlate, kOnPlate});
  AddPicture(seat, "game14/plate-" + name, {0, -1.55f}, Order::kPlace);
  AddThought(seat, name, plate, {1.35f, 1.7f});

  SceneObject& diner =
      AddFriend(seat, who, {0, -1.05f}, 0.8f, Order::kFriend, "game14/diner").Object();
  diner.Add<BoxCollider>();
  diner.Add<AnimatedProp>().sfxOnClickName = "giggle";
  auto& controller = diner.Add<SkeletonAnimatorController>();
  controller.connectedSlot = plate;
  controller.correctSfxName = "yum-" + name;
  controller.wrongSfxName = "no-" + name;
}

void AddBreakfastRoom(SceneObject& root) {
  AddPicture(root, "game14/table", {0, -2.95f}, kTableOrder);
  AddAnimatedProp(root, "game14/teapot", {-5.85f, -4.3f}, "whistle", kTableOrder + 1);
  AddAnimatedProp(root, "game14/toaster", {5.85f, -4.3f}, "toast", kTableOrder + 1);

  SceneObject& spoons = AddPicture(root, "game14/spoons", {-6.5f, 1.85f}, Order::kProp).Object();
  spoons.Add<BoxCollider>();
  auto& swing = spoons.Add<RotatingSpoons>();
  swing.sfxOnClickName = "spoons";
  swing._rotationAxisCenter = {0, 0.95f};
  swing._zRotation = 22;
  swing._movementDirection = {0, 0.12f};
}

}  // namespace

// Three friends sit at breakfast. Three times, the tray brings a food for each, and their bubbles
// show who wants which.
void BuildScene(Scene& scene) {
  const RunnerKit kit = AddRunnerKit(
      scene, {.backdrop = "game14/breakfast-room",
              .items = {"game14/bear-pancakes", "game14/bear-honey", "game14/bear-porridge",
                        "game14/korrelo-egg", "game14/korrelo-croissant", "game14/korrelo-juice",
                        "game14/cat-milk", "game14/cat-cheese", "game14/cat-muffin"}});
  AddBreakfastRoom(kit.root);
  AddSeat(kit.root, Friend::Bear, -4.35f);
  AddSeat(kit.root, Friend::Korrelo, 0);
  AddSeat(kit.root, Friend::Cat, 4.35f);
  AddSpawnpoints(kit.root, {{-2.6f, kTrayY}, {0, kTrayY}, {2.6f, kTrayY}});

  auto& pool = kit.spawner.Add<SinglePoolGenerator>();
  pool.isRandom = true;
  pool.isUniqueCategories = true;
  kit.spawner.Add<ScalePopSpawnBehaviour>();
  auto& spawner = kit.spawner.Add<TurnBasedSpawner>();
  // Long enough for a meal to be eaten.
  spawner.timeBeforeNextSpawning = 1.7f;
  spawner.objectsSpawnedEventDelay = 0.3f;
  kit.postActions.UseCustomAction<Gameplay::PostActions::CUSTOM_GAME14_Action>();
}

}  // namespace Korrelo::Lumeta::Game14
