#include <span>

#include "gameplay/kit/runner_kit.h"
#include "games/game12/animal_skeleton_animator.h"
#include "games/game12/come_alive_action.h"

namespace Korrelo::Lumeta::Game12 {
namespace {

struct Animal {
  const char* rig;
  const char* voice;
  Vec2 place;
};

// The pictures "bird-1" to "bird-4" and "fish-1" to "fish-4" show these, in this order.
constexpr Animal kBirds[] = {{"game12/robin", "tweet", {-5.2f, 2.3f}},
                             {"game12/owl", "hoot", {-2.3f, 2.65f}},
                             {"game12/toucan", "squawk", {-5.35f, -0.1f}},
                             {"game12/bluebird", "trill", {-2.05f, 0.15f}}};
constexpr Animal kFish[] = {{"game12/goldfish", "bubbles", {2.4f, -0.95f}},
                            {"game12/angelfish", "splash", {5.4f, -0.95f}},
                            {"game12/puffer", "puff", {2.4f, -3.1f}},
                            {"game12/guppy", "blub", {5.3f, -3.15f}}};

Template Living(std::string picture, const Animal& animal) {
  return {std::move(picture), [animal](SceneObject& object) {
            object.Add<Skeleton>(animal.rig, Order::kProp);
            object.Add<BoxCollider>();
            object.Add<AnimalSkeletonAnimator>().sfxOnClickName = animal.voice;
          }};
}

// One slot for all of a kind, in which each animal has its own place, marked by its outline.
void AddHome(const RunnerKit& kit, const std::string& name, const std::string& kind, Vec2 centre,
             std::span<const Animal> animals) {
  SceneObject& home = kit.root.AddChild(name, centre);
  home.Add<Slot>(kind);
  auto& places = home.Add<UniqueStickPointsSearcher>().stickPoints;
  for (int id = 1; const Animal& animal : animals) {
    const std::string picture = kind + "-" + std::to_string(id);
    SceneObject& place = home.AddChild(picture + "-place", animal.place - centre);
    place.Add<SpriteRenderer>(Sprite(animal.rig).WithLook(Look::Outline), Order::kFurniture);
    places.push_back({id++, place});
    kit.templates.GameTemplates.push_back(Living(picture, animal));
  }
}

void FadeOutline(Draggable& picture, Slot& slot) {
  auto& outline = slot.GetNextStickPoint(picture).Require<SpriteRenderer>();
  outline.Run(Tween::Fade(outline, 0, 0.4f));
}

void AddBank(SceneObject& root) {
  AddSpectator(root, Friend::Squirrel, {-6, -4.45f}, 0.6f);
  AddAnimatedProp(root, "game12/frog", {-1.15f, -4.3f}, "croak");
  AddAnimatedProp(root, "game12/reeds", {0.05f, -0.75f}, "rustle", Order::kFurniture);
  // Only beyond the bubbles that bring the birds and the fish.
  AddAnimatedProp(AddSideStand(root, "sun", {9.1f, 3.4f}, /*playEdge=*/7.1f), "props/sun", {0, 0},
                  "twinkle");
}

}  // namespace

// Birds and fish float in on soap bubbles, three at a time. Each wakes up in the tree or the pond.
void BuildScene(Scene& scene) {
  const RunnerKit kit = AddRunnerKit(
      scene, {.backdrop = "game12/lakeside",
              .items = {"game12/bird-1", "game12/bird-2", "game12/bird-3", "game12/bird-4",
                        "game12/fish-1", "game12/fish-2", "game12/fish-3", "game12/fish-4"},
              .hasShadows = false,
              // The tree and the pond have sounds of their own.
              .tuneItem = [](Draggable& picture) { picture.disableCorrectSFX = true; }});
  AddBank(kit.root);
  AddHome(kit, "tree", "bird", {-3.7f, 1.2f}, kBirds);
  AddHome(kit, "pond", "fish", {3.9f, -2.1f}, kFish);
  Draggable::CorrectSlotChosen.Subscribe(kit.root, FadeOutline);
  AddSpawnpoints(kit.root, {{1.05f, 3.4f}, {3.5f, 2.85f}, {5.9f, 3.4f}});

  kit.spawner.Add<SinglePoolGenerator>().isRandom = true;
  kit.spawner.Add<ScalePopSpawnBehaviour>();
  kit.spawner.Add<CascadeBasedSpawner>();
  kit.postActions.UseCustomAction<Gameplay::PostActions::CUSTOM_GAME12_Action>();
}

}  // namespace Korrelo::Lumeta::Game12
