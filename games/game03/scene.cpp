#include "gameplay/kit/runner_kit.h"
#include "games/game03/gifts.h"
#include "games/game03/guest.h"

namespace Korrelo::Lumeta::Game03 {
namespace {

struct Size {
  std::string name;
  Friend who;
  // Of the guest, and of the gifts' pictures.
  float scale;
  float x;
  std::string toy;
};

const Size kSizes[] = {{"small", Friend::Squirrel, 0.54f, -4.7f, "toy-duck"},
                       {"middle", Friend::Cat, 0.74f, -0.2f, "toy-ball"},
                       {"big", Friend::Bear, 1, 5.4f, "toy-car"}};

constexpr float kFloorY = -1.7f;
// Gifts of every size have their pivots this far above their bottom edges, so they stand in line.
constexpr Vec2 kGiftPivot{0, 0.7f};

void AddGuest(const RunnerKit& kit, const Size& size) {
  const Vec2 feet{size.x, kFloorY};
  Skeleton& skeleton =
      AddFriend(kit.root, size.who, feet, size.scale, Order::kFriend, "game03/guest");
  skeleton.SetAttachment("toy", size.toy);
  SceneObject& object = skeleton.Object();
  object.Add<BoxCollider>();
  object.Add<AnimatedProp>().sfxOnClickName = "giggle";

  // The gifts go beside the feet, but a drop anywhere on the guest counts.
  SceneObject& seat =
      kit.root.AddChild(size.name + "-guest", feet + Vec2(-0.8f, 2.3f) * size.scale);
  auto& searcher = seat.Add<UniqueStickPointsSearcher>();
  for (int id = 0; const Gift& gift : kGifts) {
    SceneObject& point = seat.AddChild(std::string(gift.name) + "-point");
    point.SetPosition(feet + gift.place * size.scale + kGiftPivot);
    searcher.stickPoints.push_back({id++, point});
  }

  auto& guest = object.Add<Guest>();
  guest.slot = seat.Add<Slot>(size.name);
  seat.Add<DropTarget>().bodies = {object};
  guest.outline = seat.AddChild("Wish").Add<SpriteRenderer>(Sprite(), Order::kPlace);
  guest.outline->SetAlpha(0);
  kit.popup.Opened.Subscribe(guest, [&guest] { guest.Celebrate(); });
}

}  // namespace

// A big, a middle and a small guest are each given the hat, the cake and the present of their size.
void BuildScene(Scene& scene) {
  RunnerOptions options{.backdrop = "game03/marquee"};
  std::vector<std::string> turns;
  for (const Gift& gift : kGifts) {
    for (const Size& size : kSizes) {
      options.items.emplace_back("game03/" + size.name + "-" + gift.name + "-" +
                                 std::to_string(turns.size()));
    }
    turns.emplace_back(gift.name);
  }
  const RunnerKit kit = AddRunnerKit(scene, options);

  AddAnimatedProp(kit.root, "game03/pinata", {-3.1f, 5.4f}, "rattle");
  AddAnimatedProp(kit.root, "game03/lantern", {2.4f, 5.4f}, "chime");
  AddAnimatedProp(kit.root, "game03/horn", {-5.9f, -4.2f}, "toot");
  for (const Size& size : kSizes) AddGuest(kit, size);
  // Never shown: this has the guests' wishes rasterised with the scene, not in mid-game.
  SceneObject& wishes = kit.root.AddChild("Wishes");
  wishes.SetActive(false);
  for (const Sprite& item : options.items) AddOutline(wishes, item, {0, 0});
  AddSpawnpoints(kit.root, {{-3, -3.75f}, {0.3f, -3.75f}, {3.6f, -3.75f}});

  kit.spawner.Add<GroupedPoolGenerator>().groupNames = turns;
  kit.spawner.Add<ScalePopSpawnBehaviour>();
  // Time to watch the last guest of a turn enjoy the gift.
  kit.spawner.Add<TurnBasedSpawner>().timeBeforeNextSpawning = 1.8f;
  kit.postActions.postActionType = PostActionType::Disappear;
}

}  // namespace Korrelo::Lumeta::Game03
