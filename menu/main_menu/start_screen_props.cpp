#include "menu/main_menu/start_screen_props.h"

#include <string>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "gameplay/kit/scenery.h"
#include "gameplay/props/neutral_objects.h"
#include "menu/main_menu/landscape.h"
#include "menu/main_menu/menu_games_script.h"

namespace Korrelo::Lumeta {
namespace {

// Where the landscape's pictures would have drawn them: from its middle, and its top. Each is moved
// in from there where the screen would cut it, and out of sight where it would then come nearer the
// middle than `playEdge` units.
struct Standing {
  const char* sprite;
  Vec2 feet;
  float scale;
  float playEdge;
};

// The house may stand a little behind Korrelo, the trees behind one another, but the trees on the
// right never behind the play button.
constexpr Standing kSun{"sun", {690, 380}, 1, 0};
constexpr Standing kHouse{"house", {-690, 862}, 1, 3.3f};
constexpr Standing kTrees[] = {
    {"amber-tree", {-1350, 850}, 0.8f, 9.5f}, {"tree", {-1090, 880}, 1.05f, 8},
    {"blossom-tree", {700, 860}, 0.95f, 4},   {"tree", {1030, 840}, 0.8f, 6.5f},
    {"apple-tree", {1290, 900}, 1.05f, 8.5f},
};

// Each stands in front of those added before it, as it did in the picture, and so is the one that
// a tap where they overlap sets off.
template <class Reaction>
Reaction& AddPictureProp(SceneObject& parent, const Standing& standing, int order,
                         const char* sound) {
  const Vec2 feet = Landscape::At(standing.feet.x, standing.feet.y);
  SceneObject& place = AddSideStand(parent, standing.sprite, feet, standing.playEdge);
  place.SetLocalDepth(-0.01f * static_cast<float>(parent.ChildCount()));
  SceneObject& prop = place.AddChild(standing.sprite);
  prop.SetScale(standing.scale);
  prop.Add<SpriteRenderer>(std::string("main_menu/") + standing.sprite, order);
  prop.Add<BoxCollider>();
  auto& reaction = prop.Add<Reaction>();
  reaction.clickClip = AudioClip(std::string("sounds/") + sound);
  return reaction;
}

}  // namespace

void MenuPropsRaycaster::OnUpdate() {
  if (Input::PointerPressed() && MenuGamesScript::IsPointerOverUI(Input::PointerPosition())) return;
  NeutralRaycaster::OnUpdate();
}

void AddStartScreenProps(Scene& scene, int order) {
  SceneObject& props = scene.AddObject("StartScreenProps");
  props.Add<MenuPropsRaycaster>();

  AddPictureProp<SqueezeObject>(props, kSun, order, "sparkle");
  AddPictureProp<SqueezeObject>(props, kHouse, order, "knock");
  for (const Standing& tree : kTrees) {
    auto& sway = AddPictureProp<MovingRotatingObject>(props, tree, order, "rustle");
    sway.zRotation = 7;
    sway.animationDuration = 0.3f;
  }

  SceneObject& balloon = props.AddChild("balloon", Landscape::At(-570, 500));
  balloon.SetScale(0.7f);
  balloon.Add<Skeleton>("main_menu/balloon", order).Loop("idle");
  balloon.Add<BoxCollider>();
  auto& rise = balloon.Add<MovingRotatingObject>();
  rise.movementDirection = {0, 0.9f};
  rise.animationDuration = 1.6f;
  rise.clickClip = AudioClip("sounds/whoosh");
}

}  // namespace Korrelo::Lumeta
