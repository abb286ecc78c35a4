/*
 * Creates friends as scene objects with a skeleton in the right skin, already idling. Both
 * AddFriend overloads make the named object, under a parent or in the scene itself, and leave the
 * rest to Dress.
 */
#include "gameplay/characters/friends.h"

#include "engine/core/random.h"

namespace Korrelo::Lumeta {
namespace {

struct Names {
  const char* object;
  const char* skin;
};

// The table is indexed by the enum's value, so its rows must keep the order of Friend. A value
// beyond the table makes `at` throw.
const Names& NamesOf(Friend who) {
  static constexpr std::array<Names, kFriends.size()> kNames{{{"Korrelo", "korrelo"},
                                                              {"Bear", "bear"},
                                                              {"Rabbit", "rabbit"},
                                                              {"Squirrel", "squirrel"},
                                                              {"Cat", "cat"}}};
  return kNames.at(static_cast<std::size_t>(who));
}

Skeleton& Dress(SceneObject& object, Friend who, float scale, int order, std::string_view rig) {
  object.SetScale(scale);
  auto& skeleton = object.Add<Skeleton>(rig, order, SkinOf(who));
  StartIdling(skeleton);
  return skeleton;
}

}  // namespace

// The view points into a string literal, so it stays valid for the whole run.
std::string_view SkinOf(Friend who) { return NamesOf(who).skin; }

void StartIdling(Puppet& puppet) {
  AnimationEntry& idle = puppet.Loop("idle");
  // Any moment of the loop may come up: an idle of 2 seconds can begin at 0.4 for one friend and
  // at 1.7 for the next.
  idle.time = Random::Range(0.0f, idle.duration);
}

Skeleton& AddFriend(SceneObject& parent, Friend who, Vec2 position, float scale, int order,
                    std::string_view rig) {
  return Dress(parent.AddChild(NamesOf(who).object, position), who, scale, order, rig);
}

Skeleton& AddFriend(Scene& scene, Friend who, Vec2 position, float scale, int order,
                    std::string_view rig) {
  return Dress(scene.AddObject(NamesOf(who).object, position), who, scale, order, rig);
}

}  // namespace Korrelo::Lumeta
