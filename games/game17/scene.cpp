#include "gameplay/kit/drag_game_kit.h"
#include "games/game17/beside_the_field.h"
#include "games/game17/game17.h"

namespace Korrelo::Lumeta::Game17 {
namespace {

struct Crop {
  // Also its skin in the rigs, and the end of its pictures' names.
  const char* name;
  Friend harvester;

  std::string Picture(const char* thing) const { return std::string("game17/") + thing + name; }
};

constexpr Crop kCrops[] = {
    {"tomato", Friend::Rabbit}, {"corn", Friend::Korrelo}, {"aubergine", Friend::Cat}};

// The whole field lies behind the shelf.
constexpr int kBedOrder = Order::kFriend + 1;
constexpr int kPlantOrder = kBedOrder + 1;
constexpr int kWorkerOrder = kPlantOrder + 1;
constexpr int kFlyingCropOrder = kWorkerOrder + 1;

constexpr int kPlants = 6;
constexpr float kFirstPlantX = -4.15f;
constexpr float kPlantGap = 1.6f;
constexpr float kLastPlantX = kFirstPlantX + (kPlants - 1) * kPlantGap;
constexpr float kPouringHeight = 1.5f;
// The harvester walks in front of the bed.
constexpr float kPathY = -0.78f;

struct Pose {
  Vec2 position;
  float rotation;
};

// Where the plant's rig shows the crops that are picked. The one at its top stays, so that a bed
// still shows what it grows once it has been harvested.
constexpr Pose kOnPlant[] = {{{-0.42f, 0.55f}, 18}, {{0.42f, 0.82f}, -20}};
constexpr Pose kInCart[] = {{{-0.5f, 0.86f}, 25},
                            {{0.1f, 0.9f}, -20},
                            {{-0.72f, 0.56f}, 35},
                            {{0.36f, 0.56f}, -35},
                            {{-0.2f, 0.6f}, 0}};

// A drop area shows nothing, but an item's reach is measured by what its slot draws.
class Extent final : public Drawable {
 public:
  Extent() : Drawable(kBedOrder) {}

  Rect Bounds() const override { return Rect::Around(Object().Position(), Object().WorldScale()); }
  void Paint(Painter&) override {}
};

SpriteRenderer& AddCrop(SceneObject& parent, const Crop& crop, const Pose& pose, int order) {
  SpriteRenderer& picture = AddPicture(parent, crop.Picture(""), pose.position, order, 0.42f);
  picture.Object().SetRotation(pose.rotation);
  return picture;
}

Game17PlantManager& AddPlant(SceneObject& bed, const Crop& crop, float x) {
  SceneObject& object = bed.AddChild("Plant", {x, 0});
  auto& plant = object.Add<Game17PlantManager>();
  plant._plant = object.AddChild("Leaves").Add<Skeleton>("game17/plant", kPlantOrder, crop.name);
  for (const Pose& pose : kOnPlant) {
    plant._items.push_back(AddCrop(object, crop, pose, kFlyingCropOrder));
  }
  return plant;
}

void AddHarvester(Game17TrackManager& track, const Crop& crop) {
  SceneObject& object = track.Object().AddChild("Harvester", {0, kPathY});
  track._player = object.Add<Skeleton>("game17/harvester", kWorkerOrder, SkinOf(crop.harvester));
  auto& harvester = object.Add<Game17PlayerManager>();
  track._playerManager = harvester;

  // Back to front, and all of it behind the rig, which has the hand on the handle and the wheel.
  SceneObject& cart = object.AddChild("Cart", {-1.66f, 0.8f});
  AddPicture(cart, "game17/cart-shadow", {-0.2f, -0.8f}, kWorkerOrder).Object().SetLocalDepth(4);
  AddPicture(cart, "game17/cart-back", {0, 0}, kWorkerOrder).Object().SetLocalDepth(3);
  for (const Pose& pose : kInCart) {
    SpriteRenderer& load = AddCrop(cart, crop, pose, kWorkerOrder);
    load.Object().SetLocalDepth(2);
    harvester._cartItems.push_back(load);
  }
  AddPicture(cart, crop.Picture("tub-"), {0, 0}, kWorkerOrder).Object().SetLocalDepth(1);
  // Ahead of the cart by the way that it rolls while a crop is in the air.
  harvester._cartPosition = cart.AddChild("Landing", {-0.6f, 0.7f});
}

Game17TrackManager& AddTrack(SceneObject& root, const Crop& crop) {
  SceneObject& bed = root.AddChild(std::string(crop.name) + "-track");
  AddPicture(bed, crop.Picture("bed-"), {0, 0}, kBedOrder);
  auto& track = bed.Add<Game17TrackManager>();
  for (int i = 0; i < kPlants; ++i) {
    track._plantsManagers.push_back(AddPlant(bed, crop, kFirstPlantX + i * kPlantGap));
  }

  const Vec2 start(kFirstPlantX - kPlantGap, kPouringHeight);
  const auto addVessel = [&](const char* name, const char* rig) -> Skeleton& {
    return bed.AddChild(name, start).Add<Skeleton>(rig, kWorkerOrder, crop.name);
  };
  track._seedsBowl = addVessel("Bowl", "game17/bowl");
  track._wateringCan = addVessel("Can", "game17/can");
  track._seedsXStartPos = track._wateringCanXStartPos = bed.AddChild("PouringStart", start);
  track._seedsXEndPos = track._wateringCanXEndPos = bed.AddChild("PouringEnd", {kLastPlantX, 0});

  AddHarvester(track, crop);
  track._playerXStartPos = bed.AddChild("HarvestStart", {3.8f, 0.2f});
  // The cart stops short of the bed's sign, which it would hide.
  track._playerXEndPos = bed.AddChild("HarvestEnd", {-2.1f, 0});

  track._seedsSFX = AudioClip("game17/sounds/seeds");
  track._wateringSFX = AudioClip("game17/sounds/water");
  for (const char* number : {"1", "2", "3", "4"}) {
    track._gatheringSFX.emplace_back(std::string("game17/sounds/pick-") + number);
  }
  return track;
}

SceneObject& AddDropArea(SceneObject& bed) {
  SceneObject& area = bed.AddChild("DropArea", {-0.3f, 0.52f});
  area.SetScale({12, 2.44f});
  area.Add<Extent>();
  return area;
}

// The bear, the hen and the windmill stand on the path behind the beds; the scarecrow and the
// duck on its pond are beside them, on screens wide enough for the whole of each. None is on the
// right, where it would answer taps from behind the shelf.
void AddFarm(SceneObject& root) {
  AddSpectator(root, Friend::Bear, {0.6f, 2.9f}, 0.55f);
  AddAnimatedProp(root, "game17/windmill", {3.7f, 3.02f}, "whoosh", Order::kProp, 0.85f);
  AddAnimatedProp(root, "game17/hen", {-2.6f, 2.88f}, "cluck");
  auto& beside = root.Add<BesideTheField>();
  beside._props.emplace_back(
      AddAnimatedProp(root, "game17/scarecrow", {-8.5f, -2.05f}, "rustle", Order::kProp, 0.8f)
          .Object());
  SceneObject& duck = AddProp<JumpingObject>(root, "props/duck", {-11, -3.7f}, "quack").Object();
  duck.SetScale(0.6f);
  beside._props.emplace_back(duck);
}

void SetUpDrops(CommonDragAndDropSettings& settings) {
  settings.dropType = DropType::DropArea;
  // An item flies in once it is well over its bed, and may be let go anywhere on it.
  settings.autoInstallFactor = 0.33f;
  settings.putInPlace.linearMoveSettings = {0.45f, Ease::InOutSine};
  // On arrival it shrinks away instead.
  settings.putInPlace.scaleWhenFinalPositionReached = false;
  settings.putInPlace.autoChangeSortingOrder = false;
}

}  // namespace

// The shelf brings seeds, then cans, then carts; each goes to the bed of its colour and badge.
void BuildScene(Scene& scene) {
  const ShelfGameKit kit = AddShelfGameKit(scene, {.backdrop = "game17/farm"});
  AddFarm(kit.root);

  auto& game = kit.root.Add<Game17Controller>();
  auto& dragAndDrop = kit.AddDragAndDrop<Game17DragAndDrop>();
  dragAndDrop._gameController = game;
  SetUpDrops(dragAndDrop._settings);
  game._gameDragAndDrop = dragAndDrop;
  game._shelf = kit.shelf;
  game._hintManager = kit.hints;
  game._finalPopUp = kit.popup;
  game._tracksYPos = {0.85f, -1.7f, -4.25f};

  for (const Crop& crop : kCrops) {
    Game17TrackManager& track = AddTrack(kit.root, crop);
    game._tracks.push_back(track);
    game._dropAreas.push_back(AddDropArea(track.Object()));
  }
  for (const char* thing : {"seeds-", "can-", "cart-"}) {
    DraggableElements& items = game._iterations.emplace_back().items;
    for (const Crop& crop : kCrops) {
      items.push_back(AddItem(kit.items, crop.Picture(thing), {.scale = 0.92f}));
    }
  }
}

}  // namespace Korrelo::Lumeta::Game17
