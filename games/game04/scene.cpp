#include "gameplay/kit/runner_kit.h"
#include "gameplay/props/infinite_scroll.h"
#include "games/game04/beach_props.h"
#include "games/game04/draggable_shadow_controller.h"
#include "games/game04/vanish_action.h"

namespace Korrelo::Lumeta::Game04 {
namespace {

struct Tower {
  std::string shape;
  // The middle of its opening.
  Vec2 position;
  std::vector<std::string> things;
  // From the opening up to the top of its battlements.
  float height = 2.04f;
};

const Tower kTowers[] = {{"round", {-2.85f, -0.3f}, {"ball", "lifebuoy", "orange"}},
                         {"triangle", {0, -0.3f}, {"melon", "pizza", "tent"}, 2.8f},
                         {"square", {2.85f, -0.3f}, {"waffle", "picture", "block"}}};

// What the castle draws of a tower beside its opening and below it, down to the sand.
constexpr float kTowerHalfWidth = 1.38f;
constexpr float kTowerBelowOpening = 1.3f;

// Pictures that drift from the right to the left without end, `spacing` units apart. They come and
// go beyond the edges of the widest screen.
void AddDriftingRow(SceneObject& root, const Sprite& sprite, float y, float spacing, float speed,
                    int order) {
  constexpr float kEnd = 16;
  SceneObject& row = root.AddChild(sprite.Name() + "-row", {0, y});
  auto& scroll = row.Add<InfiniteScroll>();
  scroll.speed = speed;
  for (int i = 0; i * spacing <= 2 * kEnd; ++i) {
    scroll._items.emplace_back(AddPicture(row, sprite, {i * spacing - kEnd, 0}, order).Object());
  }
}

void AddSeaAndSky(SceneObject& root) {
  AddDriftingRow(root, "props/cloud", 4.05f, 8, 0.12f, Order::kBackdrop + 1);
  AddDriftingRow(root, "game04/boat", 2.35f, 16, 0.3f, Order::kBackdrop + 2);
  AddDriftingRow(root, "game04/wave", 1.85f, 4, 0.2f, Order::kBackdrop + 3);
  AddDriftingRow(root, "game04/wave", 1.15f, 3.2f, 0.4f, Order::kBackdrop + 3);
}

template <class Prop>
Prop& AddBeachProp(SceneObject& root, const Sprite& sprite, Vec2 position) {
  SceneObject& object = AddPicture(root, sprite, position, Order::kProp).Object();
  object.Add<BoxCollider>().touchMargin = 0.15f;
  auto& prop = object.Add<Prop>();
  if constexpr (std::derived_from<Prop, BeachProp>) prop._audioSource = object.Add<AudioSource>();
  return prop;
}

void AddBeach(SceneObject& root) {
  AddPicture(root, "game04/palm", {6.3f, 2.2f}, Order::kFurniture);
  AddPicture(root, "game04/castle", {0, -0.3f}, Order::kFurniture);
  AddSpectator(root, Friend::Cat, {-5.7f, -2.15f}, 0.6f);

  // Leaning towards the castle, so that its canopy stays on a square screen as it swings.
  auto& umbrella = AddBeachProp<UmbrellaAnimationG4>(root, "game04/umbrella", {-5.7f, -1.5f});
  umbrella._unbrellaSound = AudioClip("game04/sounds/umbrella");
  umbrella._angle = 9;
  umbrella.Object().SetRotation(-14);
  umbrella.Object().SetScale(0.85f);
  // Only its canopy: the cat stands before the pole.
  auto& canopy = umbrella.Object().Require<BoxCollider>();
  canopy.size = {3.4f, 1.5f};
  canopy.offset = {0, 3.85f};

  auto& rope = AddBeachProp<RopeAnimationG4>(root, "game04/rope", {5.15f, 3.5f});
  rope._ropeSound = AudioClip("game04/sounds/rope");
  rope._angle = 18;

  auto& shovel = AddBeachProp<ShovelAnimationG4>(root, "game04/shovel", {-5.3f, -4.45f});
  shovel._shovelSound = AudioClip("game04/sounds/dig");
  AddPicture(root, "game04/heap", {-5.3f, -4.35f}, Order::kProp + 1);

  // Each of the two boxes has something hiding behind it.
  AddPicture(root, "game04/starfish", {6.4f, -1.75f}, Order::kProp - 1);
  AddBeachProp<BoxRightlAnimationG4>(root, "game04/cool-box", {5.45f, -2.2f})._rightBoxSound =
      AudioClip("game04/sounds/cool-box");
  AddPicture(root, "game04/crab", {6, -3.95f}, Order::kProp - 1);
  auto& chest = AddBeachProp<MoveBox>(root, "game04/chest", {6, -3.8f});
  chest.sfxOnClickName = "crab";
  chest._ease = Ease::InOutCubic;
  chest._movementDirection = {0, 1.1f};
  chest._animationDuration = 1.4f;
}

}  // namespace

// Nine round, square and three-cornered things turn up on the beach; each goes through the opening
// of its shape in the sandcastle.
void BuildScene(Scene& scene) {
  RunnerOptions options{.backdrop = "game04/beach", .hasShadows = false};
  std::vector<ShadowData> shadows;
  for (const Tower& tower : kTowers) {
    for (const std::string& thing : tower.things) {
      const Sprite& sprite = options.items.emplace_back("game04/" + tower.shape + "-" + thing);
      shadows.push_back({sprite, "game04/shadow-" + tower.shape, {0, sprite.Bounds().min.y}});
    }
  }
  options.tuneItem = [shadows](Draggable& item) {
    item.Object().Add<DraggableShadowController>().shadows = shadows;
  };
  const RunnerKit kit = AddRunnerKit(scene, options);

  AddSeaAndSky(kit.root);
  AddBeach(kit.root);
  for (const Tower& tower : kTowers) {
    SceneObject& slot = kit.root.AddChild(tower.shape + "-tower", tower.position);
    slot.Add<Slot>(tower.shape);
    slot.Add<DropTarget>().area =
        Rect{{-kTowerHalfWidth, -kTowerBelowOpening}, {kTowerHalfWidth, tower.height}};
  }
  AddSpawnpoints(kit.root, {{-2.7f, -3.45f}, {0, -3.45f}, {2.7f, -3.45f}});

  kit.spawner.Add<SinglePoolGenerator>().isRandom = true;
  kit.spawner.Add<ScalePopSpawnBehaviour>();
  kit.spawner.Add<CascadeBasedSpawner>();
  kit.postActions.UseCustomAction<Gameplay::PostActions::CUSTOM_GAME4_Action>();
}

}  // namespace Korrelo::Lumeta::Game04
