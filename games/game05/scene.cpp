#include "gameplay/kit/runner_kit.h"
#include "games/game05/assemble_action.h"
#include "games/game05/performance.h"
#include "games/game05/piece_spawn_behaviour.h"
#include "games/game05/smart_slot_previewer.h"

namespace Korrelo::Lumeta::Game05 {
namespace {

// The pieces are parts of the rig of that name, back to front. They stand before "NAME-scenery".
struct Picture {
  std::string name;
  std::vector<std::string> pieces;

  std::string Rig() const { return "game05/" + name; }
  Sprite Scenery() const { return Rig() + "-scenery"; }
};

const Picture kPictures[] = {
    {"snowman", {"snowball", "belly", "head", "hat"}},
    {"rocket", {"moon", "planet", "engine", "cabin", "nose"}},
    {"train", {"wagon", "chimney", "boiler", "cab", "big-wheel", "small-wheels"}},
};

constexpr Vec2 kStage{0, 1.2f};
constexpr float kFloorY = -3.3f;
constexpr float kFloorWidth = 14;

// Over the pieces, which come in from the wings behind the drapes.
constexpr int kPerformanceOrder = 30;
constexpr int kCurtainOrder = 40;
constexpr int kDrapesOrder = 41;
constexpr int kBeforeDrapesOrder = 42;

// In seconds.
constexpr float kRestTime = 2.2f;
constexpr float kInterval = 4.1f;  // A performance and its curtain.

void AddTheatre(SceneObject& root) {
  AddPicture(root, "game05/drapes", {0, 1.8f}, kDrapesOrder);
  AddSpectator(root, Friend::Squirrel, {-5.5f, -1.95f}, 0.7f, kBeforeDrapesOrder);
  AddAnimatedProp(root, "game05/drum", {5.6f, -1.95f}, "drum", kBeforeDrapesOrder);
  AddAnimatedProp(root, "game05/star", {5.6f, 2.4f}, "twinkle", kBeforeDrapesOrder);
}

// The scenery with an empty place for each piece. Gives the pieces.
std::vector<Sprite> AddPlaces(SceneObject& queue, const Picture& picture) {
  SceneObject& places = queue.AddChild(picture.name + "-places");
  places.SetActive(false);
  AddPicture(places, picture.Scenery(), {0, 0}, Order::kFurniture);

  std::vector<Sprite> pieces;
  int order = Order::kWaitingItem;
  for (const std::string& name : picture.pieces) {
    const Sprite& piece = pieces.emplace_back(Sprite::Group(picture.Rig(), name));
    const Vec2 offset = piece.PivotInFile() - picture.Scenery().PivotInFile();
    const Vec2 place = Vec2(offset.x, -offset.y) / kPixelsPerUnit;
    auto& outline = AddOutline(places, piece, place).Require<SpriteRenderer>();
    SceneObject& slot = AddPicture(places, piece, place, order++).Object();
    slot.SetName(name + "-slot");
    // Its dashes would peep out from behind the piece.
    // The piece itself shows only once it is in.
    slot.Add<DropTarget>().bodies = {outline.Object()};
    WhenFilled(slot.Add<Slot>(name),
               [&outline](Draggable&) { outline.Run(Tween::Fade(outline, 0, 0.3f)); });
    slot.Add<SmartSlotPreviewer>();
  }
  return pieces;
}

void AddPerformance(SceneObject& queue, const Picture& picture, Skeleton* curtain) {
  SceneObject& show = queue.AddChild(picture.name + "-show");
  show.SetActive(false);
  AddPicture(show, picture.Scenery(), {0, 0}, kPerformanceOrder);
  auto& performance = show.Add<Performance>();
  performance.picture = show.Add<Skeleton>(picture.Rig(), kPerformanceOrder + 1);
  performance.sound = picture.name;
  performance.curtain = curtain;
}

// An even row across the front of the stage.
SpawnpointCluster AddRow(SceneObject& root, int count) {
  SceneObject& row = root.AddChild("Spawnpoints", {0, kFloorY});
  for (int i = 0; i < count; ++i) {
    row.AddChild("Spawnpoint", {kFloorWidth * ((i + 0.5f) / count - 0.5f), 0});
  }
  return {row.ChildRefs()};
}

}  // namespace

// On the stage of a little theatre, three pictures fall apart in turn. Each one that the child
// puts together again comes to life, and the curtain closes and opens on the next.
void BuildScene(Scene& scene) {
  const RunnerKit kit = AddRunnerKit(scene, {.backdrop = "game05/theatre", .reach = 1.7f});
  AddTheatre(kit.root);
  auto& curtain =
      kit.root.AddChild("Curtain", kStage).Add<Skeleton>("game05/curtain", kCurtainOrder);
  curtain.Play("open");

  SceneObject& places = kit.root.AddChild("Places", kStage);
  SceneObject& shows = kit.root.AddChild("Shows", kStage);
  places.Add<QueuedObjectsActivator>();
  shows.Add<QueuedObjectsActivator>();
  shows.AddChild("NoShowYet");  // So each show comes up as its picture's places go.
  auto& rows = kit.root.Add<QueuedSpawnpointsClusterActivator>();
  auto& folders = kit.spawner.Add<ListSpriteLoader>();
  auto& pool = kit.spawner.Add<FolderBasedPoolGenerator>();
  pool.correctSlotNameIsExactToSpriteName = true;

  for (const Picture& picture : kPictures) {
    auto& folder = kit.root.AddChild(picture.name + "-pieces").Add<SpriteLoader>();
    folder.GameSprites = AddPlaces(places, picture);
    folders.ListGameSpritesLoaders.emplace_back(folder);
    pool.customCategories.push_back(picture.name);
    rows._spawnpointClusters.push_back(AddRow(kit.root, std::ssize(picture.pieces)));
    const bool isFinale = &picture == std::end(kPictures) - 1;
    AddPerformance(shows, picture, isFinale ? nullptr : &curtain);
  }

  auto& entry = kit.spawner.Add<GAME5_SpawnBehaviour>();
  entry.initialSpawnpoints = {kit.root.AddChild("LeftWing", {-5.6f, 0.6f}),
                              kit.root.AddChild("RightWing", {5.6f, 0.6f})};
  entry.waitBeforeReturnDelay = kRestTime;

  auto& spawner = kit.spawner.Add<TurnBasedSpawner>();
  rows.objectSpawner = spawner;
  spawner.playSfxBeforeSpawning = true;
  spawner.nextObjectSpawnDelay = 0.15f;
  // Not before the last piece has left its place, or the hand could point at one that rests there.
  spawner.objectsSpawnedEventDelay = GAME5_SpawnBehaviour::kJumpDuration + kRestTime + 0.2f;
  ObjectSpawner::ObjectsSpawned.Subscribe(
      spawner, [&spawner] { spawner.timeBeforeNextSpawning = kInterval; });
  kit.postActions.UseCustomAction<Gameplay::PostActions::CUSTOM_GAME5_Action>();
}

}  // namespace Korrelo::Lumeta::Game05
