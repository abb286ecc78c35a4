#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton.h"
#include "gameplay/kit/orders.h"
#include "gameplay/props/neutral_objects.h"

// What a game's world is furnished with. Each function adds a child, named after its picture, at a
// position relative to `parent`.
namespace Korrelo::Lumeta {

SpriteRenderer& AddPicture(SceneObject& parent, const Sprite& sprite, Vec2 position, int order,
                           float scale = 1);

// The dashed shape of an item, named "roof-outline" for "roof".
SceneObject& AddOutline(SceneObject& parent, const Sprite& sprite, Vec2 position, float scale = 1);

// The plain shape of an item, named "roof-silhouette", which the item hides once it is in place.
SceneObject& AddSilhouette(SceneObject& parent, const Sprite& sprite, Vec2 position);

// A picture that answers a tap with a reaction, such as JumpingObject, and a named sound.
template <class Reaction>
Reaction& AddProp(SceneObject& parent, const Sprite& sprite, Vec2 position, std::string sound,
                  int order = Order::kProp) {
  SceneObject& prop = AddPicture(parent, sprite, position, order).Object();
  prop.Add<BoxCollider>();
  auto& reaction = prop.Add<Reaction>();
  reaction.sfxOnClickName = std::move(sound);
  return reaction;
}

// A prop whose skeleton loops "idle", and plays "tap" when it is tapped.
class AnimatedProp : public NeutralObject {
 protected:
  std::unique_ptr<ClickBehaviour> CreateBehaviour() override;
};

AnimatedProp& AddAnimatedProp(SceneObject& parent, std::string_view rig, Vec2 position,
                              std::string sound, int order = Order::kProp, float scale = 1);

// A soft shadow under the item's sprite, which fades away while the item is not at rest.
void AddGroundShadow(SceneObject& item, int order, std::function<bool()> isAtRest);

// A stand for props beside the play, on screens that are wider than the play: what is put on it is
// seen whole or not at all. It stands at `place` where the screen is wide enough, nearer the middle
// where its pictures would be cut, and out of sight where their near side would then come nearer
// the middle than `playEdge`. Distances are from the middle of the view, on the stand's side. The
// props go on the stand rather than moving it, so that their reactions do not.
SceneObject& AddSideStand(SceneObject& parent, std::string_view name, Vec2 place, float playEdge);

}  // namespace Korrelo::Lumeta
