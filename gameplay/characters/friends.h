#pragma once

#include <array>
#include <string_view>

#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"

namespace Korrelo::Lumeta {

enum class Friend { Korrelo, Bear, Rabbit, Squirrel, Cat };

inline constexpr std::array kFriends{Friend::Korrelo, Friend::Bear, Friend::Rabbit,
                                     Friend::Squirrel, Friend::Cat};

// At scale 1 a friend is 3.3 units wide without the tail, and 4.2 (the bear) to 5.4 (the rabbit)
// high. The origin is between the feet.
inline constexpr std::string_view kFriendsRig = "cast/friends";
// The friend hanging from a bunch of balloons, 6 units high in all.
inline constexpr std::string_view kFlyerRig = "cast/flyer";

// The friend's skin in those rigs, and in any that extends them.
std::string_view SkinOf(Friend who);

// Loops "idle" from a random moment, so that friends side by side do not breathe and blink as one.
void StartIdling(Puppet& puppet);

// An idling friend, on a new object named "Korrelo", "Bear" and so on.
Skeleton& AddFriend(SceneObject& parent, Friend who, Vec2 position, float scale = 1, int order = 0,
                    std::string_view rig = kFriendsRig);
Skeleton& AddFriend(Scene& scene, Friend who, Vec2 position, float scale = 1, int order = 0,
                    std::string_view rig = kFriendsRig);

}  // namespace Korrelo::Lumeta
