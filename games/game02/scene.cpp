#include "gameplay/kit/runner_kit.h"

namespace Korrelo::Lumeta::Game02 {
namespace {

struct Pair {
  std::string name;
  // Between the two.
  Vec2 place;
  std::string sound;
};

// The mittens on top of the rack, the shoes on its shelf and the boots below them.
const Pair kPairs[] = {
    {"snowflake-mitten", {-1.85f, 3.15f}, "clap"}, {"striped-mitten", {2.05f, 3.15f}, "clap"},
    {"sneaker", {-1.85f, 1.3f}, "steps"},          {"party-shoe", {2.05f, 1.3f}, "steps"},
    {"rain-boot", {-1.85f, -0.7f}, "stomp"},       {"snow-boot", {2.05f, -0.7f}, "stomp"},
};

// One of the pair, beside the outline of the other. It hops at a tap, and when it has become whole.
void AddHalfPair(SceneObject& root, const Pair& pair) {
  const Sprite sprite("game02/" + pair.name);
  const Vec2 side{sprite.Size().x / 2, 0};
  SceneObject& both = root.AddChild(pair.name + "-pair", pair.place);

  auto& twin = AddProp<JumpingObject>(both, sprite, -side, pair.sound, Order::kPlace);
  twin.Object().SetName(pair.name + "-twin");
  twin.Object().Require<SpriteRenderer>().SetFlipX(true);
  twin.target = both;
  twin.jumpPower = 0.25f;
  twin.jumpDuration = 0.3f;

  // A little towards the twin, where the thing lands. A drop on either counts.
  auto& slot = both.AddChild(pair.name + "-slot", side / 2.0f).Add<Slot>(pair.name);
  slot.Object().Add<DropTarget>().bodies = {both};
  AddStickPoints(slot, {side / 2.0f});

  const Ref outline = AddOutline(root, sprite, pair.place + side);
  WhenFilled(slot, [&twin, outline](Draggable& item) {
    twin.Run(Tween::After(item.MoveAnimationTime() * 0.75f, [&twin, outline] {
      outline->SetActive(false);
      twin.Play();
    }));
  });
}

void AddHallway(SceneObject& root) {
  AddSpectator(root, Friend::Korrelo, {5.2f, -2.5f}, 0.66f);
  AddAnimatedProp(root, "game02/door", {-5.65f, -1.8f}, "doorbell");
  auto& keys = AddProp<MovingRotatingObject>(root, "game02/keys", {4.95f, 3.9f}, "jingle");
  keys.zRotation = 28;
  keys.animationDuration = 0.25f;
  AddAnimatedProp(root, "game02/umbrella", {6.15f, 3.9f}, "unfold");
}

}  // namespace

// Six shoes, boots and mittens lie on the hallway's rug; each goes to its twin.
void BuildScene(Scene& scene) {
  RunnerOptions options{.backdrop = "game02/hallway"};
  for (const Pair& pair : kPairs) options.items.emplace_back("game02/" + pair.name);
  const RunnerKit kit = AddRunnerKit(scene, options);

  AddHallway(kit.root);
  for (const Pair& pair : kPairs) AddHalfPair(kit.root, pair);
  AddSpawnpoints(kit.root, {{-3, -3.45f}, {-0.2f, -3.45f}, {2.6f, -3.45f}});

  kit.spawner.Add<SinglePoolGenerator>();
  kit.spawner.Add<ScalePopSpawnBehaviour>();
  kit.spawner.Add<CascadeBasedSpawner>();
  kit.postActions.postActionType = PostActionType::MoveToDestination;
}

}  // namespace Korrelo::Lumeta::Game02
