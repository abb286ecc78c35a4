#include "app/palette/palette.h"
#include "gameplay/kit/runner_kit.h"
#include "games/game10/animation_handlers.h"
#include "games/game10/candidate_spawn_behaviour.h"
#include "games/game10/draggable_pool_restorer.h"
#include "games/game10/effects.h"
#include "games/game10/fit_action.h"
#include "games/game10/random_objects_mover.h"

namespace Korrelo::Lumeta::Game10 {
namespace {

// Positions are from the middle of the table top. An object's slot is its picture's pivot.
struct Pair {
  std::string object;
  std::string item;
  Vec2 slot;
  Vec2 outline;
  Color objectColor;
  Color itemColor;

  std::string ItemName() const { return object + "-" + item; }
};

using namespace Palette;
const Pair kLamp{"lamp", "bulb", {0, 2.7f}, {0, 2.7f}, kTeal, kYellow};
const Pair kClock{"clock", "bird", {0, 3.7f}, {0, 3.7f}, kRed, kBlue};
const Pair kKettle{"kettle", "cup", {-1.1f, 1.45f}, {2.5f, 1}, kRed, kTeal};
const Pair kVase{"vase", "flower", {0, 1.8f}, {0, 4.1f}, kBlue, kPink};
const Pair kBracket{"bracket", "candle", {0.9f, 2.9f}, {0.9f, 4.4f}, kYellow, kPurple};

constexpr Vec2 kTable{-0.2f, -2.2f};
constexpr float kShelfX = 5.7f;
constexpr int kObjectOrder = 2;

// In seconds. All three candidates are out before the first can be taken: one that came after the
// right drop would stay on the shelf, under those of the next object.
constexpr float kFlightTime = 0.7f;
constexpr float kTimeBetweenCandidates = 0.2f;
static_assert(2 * kTimeBetweenCandidates < kFlightTime);

void AddAttic(SceneObject& root) {
  AddSpectator(root, Friend::Cat, {-5.6f, -4.3f}, 0.76f);
  AddAnimatedProp(root, "game10/spider", {-4.35f, 3}, "boing");
  AddAnimatedProp(root, "game10/mouse", {-0.2f, -4.5f}, "squeak");
}

// Adds the pair to the game. Gives the object's handler, which is on its slot.
template <class Handler>
Handler& AddPair(const RunnerKit& kit, SceneObject& table, const Pair& pair, std::string sound) {
  const Sprite item = "game10/" + pair.ItemName();
  kit.spawner.Require<SpriteLoader>().GameSprites.push_back(item);
  kit.spawner.Require<PoolGenerator>().customCategories.push_back(pair.object);
  auto& effects = kit.root.Require<ParticlesSpawner>().vfxList;
  effects.push_back(Puff(pair.object, pair.objectColor, 4.5f));
  effects.push_back(Puff(item.Name(), pair.itemColor, 2));

  SceneObject& group = table.AddChild(pair.object + "-group");
  group.SetActive(false);
  SceneObject& object =
      AddPicture(group, "game10/" + pair.object, pair.slot, kObjectOrder).Object();
  SceneObject& outline = AddOutline(group, item, pair.outline);
  // The clock's doorway is part of its picture; on the others, the item goes behind or beside.
  if constexpr (std::is_same_v<Handler, ClockAnimationHandler>) {
    outline.Require<SpriteRenderer>().SetOrder(kObjectOrder + 1);
  }
  auto& glitter = group.AddChild("Glitter", {0, 3})
                      .Add<ParticleEmitter>(Glitter(pair.itemColor), Order::kPlace);
  // The thing and the outline beside it, where the item goes.
  object.Add<DropTarget>().bodies = {group};
  WhenFilled(object.Add<Slot>(pair.object), [&](Draggable&) {
    group.Run(Tween::Fade(outline.Require<SpriteRenderer>(), 0, 0.5f));
    group.Run(Tween::After(0.7f, [&glitter] { glitter.Play(); }));
  });

  auto& handler = object.Add<Handler>();
  handler.sfxToPlay = std::move(sound);
  return handler;
}

void AddPairs(const RunnerKit& kit, SceneObject& table) {
  AddPair<LampAnimationHandler>(kit, table, kLamp, "light").newSlotSprite = "game10/lamp-lit";
  AddPair<ClockAnimationHandler>(kit, table, kClock, "cuckoo").newSlotSprite = "game10/clock-awake";
  AddPair<VaseAnimationHandler>(kit, table, kVase, "bloom").newDraggableSprite = "game10/bouquet";
  AddPair<BracketAnimationHandler>(kit, table, kBracket, "flame").newDraggableSprite =
      "game10/candle-lit";

  auto& kettle = AddPair<KettleAnimationHandler>(kit, table, kKettle, "pour");
  kettle.newDraggableSprite = "game10/cup-full";
  kettle.cupJumpPoint = kettle.Object().Parent()->AddChild("CupPoint", kKettle.outline);
  kettle.teaParticleSystem =
      kettle.Object().AddChild("Spout", {2.6f, 1}).Add<ParticleEmitter>(Tea(), kObjectOrder - 1);
}

}  // namespace

// In the attic, five household objects hop onto the table in turn, each lacking something. Of the
// three things on the shelves, the child picks the one that fits.
void BuildScene(Scene& scene) {
  const RunnerKit kit =
      AddRunnerKit(scene, {.backdrop = "game10/attic", .tuneItem = [](Draggable& item) {
                             item.draggableAnimationHandler.returnToPointAnimation =
                                 DraggableAnimationHandler::MoveAnimation::Arc;
                             item.draggableAnimationHandler.moveAnimationTime = kFlightTime;
                           }});
  // The candidates wait in this layer.
  SortingLayers::Add("Draggable");
  kit.hand.Require<SpriteRenderer>().SetSortingLayer("Draggable");
  AddAttic(kit.root);
  kit.root.Add<ParticlesSpawner>();
  AddSpawnpoints(kit.root, {{kShelfX, 2.5f}, {kShelfX, -0.2f}, {kShelfX, -2.9f}})
      .Add<DraggablePoolRestorer>()
      .poolParent = kit.spawner;

  kit.spawner.Add<RestoreablePoolGenerator>();
  kit.spawner.Add<GAME10_SpawnBehaviour>().initialSpawnpoint =
      kit.root.AddChild("RightEntrance", {15.5f, 0});
  auto& spawner = kit.spawner.Add<SlotBasedSpawner>();
  spawner.nextObjectSpawnDelay = kTimeBetweenCandidates;
  spawner.playSfxBeforeSpawning = true;
  kit.postActions.UseCustomAction<Gameplay::PostActions::CUSTOM_GAME10_Action>();

  SceneObject& table = kit.root.AddChild("Table", kTable);
  table.Add<RandomObjectsMover>().initialPoint = kit.root.AddChild("LeftEntrance", {-17, kTable.y});
  AddPairs(kit, table);
}

}  // namespace Korrelo::Lumeta::Game10
